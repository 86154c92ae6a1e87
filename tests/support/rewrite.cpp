#include "tests/support/rewrite.h"

#include <algorithm>
#include <iterator>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "platform/xml/reader.h"
#include "tests/support/testing.h"

namespace {

/// What a first rewrite changes on purpose. Everything else that the first document holds, the second holds alike.
enum class Planned {
  NoaTrailer,       ///< a NOA without a trailing text gains an empty one, once: "#x&;"
  HyperlinkOfUrl,   ///< an object with URLs and no hyperlinks gets them as hyperlinks
  AllGroupMembers,  ///< an order group that listed a member's predecessors lists all its members
  NoTrailingBlank,  ///< a light section's sketch origin and normal
};

struct PlannedDifference {
  const char* element;  ///< where it may appear
  Planned difference;
};

constexpr PlannedDifference kPlannedDifferences[] = {
    {"ANX", Planned::NoaTrailer},
    {"Hyperlink", Planned::HyperlinkOfUrl},
    {"Grou", Planned::AllGroupMembers},
    {"SketchOrigin", Planned::NoTrailingBlank},
    {"SketchNormal", Planned::NoTrailingBlank},
};

bool IsPlanned(std::string_view element, Planned difference) {
  return std::ranges::any_of(kPlannedDifferences, [&](const PlannedDifference& planned) {
    return planned.element == element && planned.difference == difference;
  });
}

std::set<std::string> Words(std::string_view text) {
  std::istringstream in{std::string(text)};
  return {std::istream_iterator<std::string>(in), {}};
}

bool IsNoa(ZEKXmlElement element) { return element.Child("ANXLoc").Attribute("Type") == "30"; }

std::string WithNoaTrailer(std::string att) {
  if (att.find("#x&;") != std::string::npos) return att;
  return att + (att.find("#x&") != std::string::npos ? "#x&;" : "#x&#x&;");
}

bool IsHyperlinkOfUrl(ZEKXmlElement link) {
  return link.Name() == "Hyperlink" && link.Attribute("Type") == "0" &&
         link.Attribute("AnchorText") == link.Attribute("Address");
}

bool IsHyperlinksOfUrls(ZEKXmlElement hyperlinks) {
  if (hyperlinks.Name() != "Hyperlinks" || !IsPlanned("Hyperlink", Planned::HyperlinkOfUrl)) return false;
  bool all = true;
  for (const ZEKXmlElement link : hyperlinks.Children()) all = all && IsHyperlinkOfUrl(link);
  return all;
}

/// Compares one element of the first document with its place in the second; reports the differences by path.
void ExpectSameElement(ZEKXmlElement first, ZEKXmlElement second, const std::string& path) {
  const std::string_view name = first.Name();
  const std::string here = path + "/" + std::string(name);
  ASSERT_EQ(name, second.Name()) << here;
  auto attributes = first.Attributes();
  std::vector<std::pair<std::string, std::string>> expected(attributes.begin(), attributes.end());
  if (name == "ANX" && IsNoa(first) && IsPlanned(name, Planned::NoaTrailer)) {
    for (auto& [attribute, value] : expected) {
      if (attribute == "Att") value = WithNoaTrailer(value);
    }
  }
  auto given = second.Attributes();
  EXPECT_EQ(expected, (std::vector<std::pair<std::string, std::string>>(given.begin(), given.end()))) << here;

  std::string text(first.Text());
  std::string again(second.Text());
  if (IsPlanned(name, Planned::NoTrailingBlank) && text.ends_with(' ')) text.pop_back();
  if (IsPlanned(name, Planned::AllGroupMembers)) {
    EXPECT_TRUE(std::ranges::includes(Words(again), Words(text))) << here << ": " << text << " / " << again;
  } else {
    EXPECT_EQ(text, again) << here;
  }

  ZEKXmlElement theirs = second.FirstChild();
  const auto skip_planned = [&] {
    for (; theirs && IsHyperlinksOfUrls(theirs) && !first.Child("Hyperlinks"); theirs = theirs.NextSibling()) {
    }
  };
  for (const ZEKXmlElement mine : first.Children()) {
    skip_planned();
    if (!theirs || theirs.Name() != mine.Name()) {
      ADD_FAILURE() << here << ": the rewrite has " << (theirs ? theirs.Name() : "nothing") << " for " << mine.Name();
      return;
    }
    if (mine.Name() == "Hyperlinks" && !mine.Child("Hyperlink") && IsPlanned("Hyperlink", Planned::HyperlinkOfUrl)) {
      for (const ZEKXmlElement link : theirs.Children("Hyperlink")) {
        EXPECT_TRUE(IsHyperlinkOfUrl(link)) << here << ": a hyperlink that is no URL";
      }
      EXPECT_EQ(mine.Child("HiddenText").Attribute("Text"), theirs.Child("HiddenText").Attribute("Text")) << here;
    } else {
      ExpectSameElement(mine, theirs, here);
    }
    theirs = theirs.NextSibling();
  }
  skip_planned();
  if (theirs) ADD_FAILURE() << here << ": the rewrite adds " << theirs.Name();
}

}  // namespace

void ExpectPlannedDifferencesOnly(const ZEKUnicodeString& first, const ZEKUnicodeString& second) {
  SCOPED_TRACE("the first document written out again");
  const ZEKXmlReader mine(first);
  const ZEKXmlReader theirs(second);
  ASSERT_TRUE(mine && theirs);
  ExpectSameElement(mine.Root(), theirs.Root(), "");
}
