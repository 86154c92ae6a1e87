#pragma once

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

/// A path in the temporary folder, with a non-ASCII letter in it. The file, if one is made, goes with the object.
class ScratchFile {
 public:
  ScratchFile() {
    static int count = 0;
    const std::string name = "zek_é_" + std::to_string(getpid()) + "_" + std::to_string(++count);
    path_ = (std::filesystem::temp_directory_path() / name).string();
  }
  explicit ScratchFile(const std::string& content) : ScratchFile() {
    std::ofstream(path_, std::ios::binary) << content;
  }
  ScratchFile(const ScratchFile&) = delete;
  ScratchFile& operator=(const ScratchFile&) = delete;
  ~ScratchFile() { std::filesystem::remove(path_); }

  const std::string& Path() const { return path_; }
  bool Exists() const { return std::filesystem::exists(path_); }
  std::string Content() const {
    std::ifstream file(path_, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), {}};
  }

 private:
  std::string path_;
};
