// Nothing is lost: for random sets, every light object answers what its exact object answers, and writing the light
// set out again changes no answer, the document only as planned, and from then on not a byte. What the format has no
// place for is listed here and in random_set.h. A failure names its seed; ZEK_ROUND_TRIP_SEEDS=17 tries that one, and
// 1-5000 a range.

#include <algorithm>
#include <cmath>
#include <iterator>
#include <map>
#include <set>
#include <sstream>

#include "tests/support/answers.h"
#include "tests/support/light_model.h"
#include "tests/support/random_set.h"
#include "tests/support/rewrite.h"

namespace {

using AnswerTable = std::map<std::string, std::string>;
/// By kind and name of the object.
using AnswersOfSet = std::map<std::string, AnswerTable>;

enum class Match {
  Exactly,
  Directions,  ///< computed from rounded directions, so the sixth digit may be off
  AnyOrder,
  AndMore,
  Never,
};

struct Limit {
  const char* kind;      ///< of object; empty for any
  const char* question;  ///< or any part of it
  Match match;
};

constexpr Limit kLimits[] = {
    // A TTRS is stored as its paths: a composite is flattened, and constructed geometry is no component.
    {"TTRS", "::IsComposite", Match::Never},
    {"TTRS", "::GetComponents", Match::Never},
    // A secondary TTRS, such as a contact feature, joins the annotation's own, and is listed anew in the set.
    {"annotation", "ZEKIANX::GetTTRSList", Match::AndMore},
    {"set", "::GetTTRSList", Match::AnyOrder},
    // Annotations, frames and geometries are stored apart, and attributes by category.
    {"set", "::GetAttributes", Match::AnyOrder},
    {"set", "::GetComponents", Match::AnyOrder},
    {"annotation", "::GetAssociatedANXs", Match::AnyOrder},
    {"view", "Plane", Match::Directions},
    {"capture", "Camera", Match::Directions},
    // Bodies are stored, but become objects again only within their product.
    {"capture", "BodyInstances", Match::Never},
    // The hatch of a capture's active view stands in the place of its 2D representation.
    {"capture", "::Get2DRep", Match::Never},
    // These steer the generator and are not stored.
    {"geometry", "::GetRelatedGeometry", Match::Never},
    {"capture", "::HasManagementModes", Match::Never},
    {"set", "::GetBodyInfoFlag", Match::Never},
    // A frame's hyperlinks are kept, but only in their light form.
    {"frame", "::GetHyperlinks", Match::Never},
    // Which interfaces an object answers is compared one by one. Light objects do without the following.
    {"", "::GetValidInterfaces", Match::Never},
    {"view", "ZEKIANXComponent", Match::Never},
    {"capture", "ZEKIANXComponent", Match::Never},
    {"set", "ZEKIDMUURLLink", Match::Never},
    {"frame", "ZEKIDMUURLLink", Match::Never},
    {"frame", "ZEKI3QRFailurePublisher", Match::Never},
    {"frame", "ZEKIANXOrderGroup", Match::Never},
    {"frame", "ZEKINOLComplementaryFeature", Match::Never},
    {"frame", "ZEKINOLPrincipalFeature", Match::Never},
};

Match MatchFor(const std::string& object, const std::string& question) {
  if (question.ends_with("LightForm")) return Match::Exactly;
  for (const Limit& limit : kLimits) {
    if (object.starts_with(limit.kind) && question.find(limit.question) != std::string::npos) return limit.match;
  }
  return Match::Exactly;
}

/// There are several ways to say that there is no such value.
bool IsNothing(const std::string& text) {
  return text.starts_with("failed") || text == "none" || text == "[]" || text == "\"\"";
}

std::set<std::string> ItemsIn(const std::string& list) {
  std::set<std::string> items;
  for (std::size_t at = 1; !IsNothing(list) && at < list.size();) {
    const std::size_t end = std::min(list.find(", ", at), list.size() - 1);
    items.insert(list.substr(at, end - at));
    at = end + 2;
  }
  return items;
}

bool AreNear(const std::string& expected, const std::string& actual) {
  const auto words = [](std::string text) {
    std::ranges::replace_if(
        text, [](char c) { return std::string_view("()[],").find(c) != std::string_view::npos; }, ' ');
    std::istringstream in(text);
    return std::vector<std::string>(std::istream_iterator<std::string>(in), {});
  };
  return std::ranges::equal(words(expected), words(actual), [](const std::string& first, const std::string& second) {
    double a = 0, b = 0;
    return first == second || (std::istringstream(first) >> a && std::istringstream(second) >> b && std::abs(a) <= 1 &&
                               std::abs(a - b) < 1.2e-5);
  });
}

bool Matches(Match match, const std::string& expected, const std::string& actual) {
  if (expected == actual || (IsNothing(expected) && IsNothing(actual))) return true;
  switch (match) {
    case Match::Exactly:
      return false;
    case Match::Directions:
      return AreNear(expected, actual);
    case Match::AnyOrder:
      return ItemsIn(expected) == ItemsIn(actual);
    case Match::AndMore:
      return std::ranges::includes(ItemsIn(actual), ItemsIn(expected));
    case Match::Never:
      return true;
  }
  return false;
}

AnswersOfSet AskEverything(IUnknown* set) {
  // Asking for the live form of component links outside a product is reported.
  const LogCapture expected_reports;
  std::vector<ZEKBaseUnknown_var> objects = ContentsOf(set);
  objects.emplace_back(set);
  AnswersOfSet all;
  for (const ZEKBaseUnknown_var& object : objects) {
    AnswerTable& answers = all[ReferenceTo(object)];
    for (Answer& answer : Describe(object)) answers.emplace(std::move(answer.question), std::move(answer.text));
  }
  return all;
}

/// A light object without hyperlinks writes its URLs as such.
void ForgetHyperlinksMadeOfUrls(AnswerTable& answers) {
  const auto urls = answers.find("ZEKIDMUURLLink::GetURLs");
  const auto links = answers.find("ZEKINOLHyperlinksManager::GetHyperlinks");
  if (urls == answers.end() || links == answers.end() || IsNothing(urls->second) || !IsNothing(links->second)) return;
  answers.erase(links);
  answers.erase("ZEKINOLHyperlinksCompExtLinks::GetHyperlinksLightForm");
}

/// What the light object of an exact one has to answer.
AnswerTable ExpectedOfLight(AnswerTable exact) {
  ForgetHyperlinksMadeOfUrls(exact);
  // The general value comes back behind the name of the standard.
  if (exact.erase("ZEKIANXToleranceGeneralValue") != 0) {
    std::string& standard = exact.at("ZEKIANXDimensionLimits::GetToleranceStandardName");
    standard.back() = '#';
    standard += exact.extract("ZEKIANXToleranceGeneralValue::GetGeneralValueText").mapped().substr(1);
  }
  const auto internal_camera = exact.find("ZEKINOLCaptureCameraInternal::IsDefined");
  const bool has_no_directions = internal_camera != exact.end() && internal_camera->second == "0";
  std::erase_if(exact, [&](const auto& answer) {
    return answer.second == "failed 80004001" || (has_no_directions && answer.first.ends_with("Direction"));
  });
  return exact;
}

template <class MatchOf>
void ExpectAnswers(const AnswersOfSet& expected, const AnswersOfSet& actual, MatchOf match_of) {
  EXPECT_EQ(actual.size(), expected.size());
  for (const auto& [object, answers] : expected) {
    ASSERT_TRUE(actual.contains(object)) << object << " is lost";
    const AnswerTable& given = actual.at(object);
    for (const auto& [question, text] : answers) {
      const std::string answer = given.contains(question) ? given.at(question) : "no such interface";
      EXPECT_TRUE(Matches(match_of(object, question), text, answer))
          << object << ", " << question << "\n  was " << text << "\n  is  " << answer;
    }
  }
}

/// The first and the last seed to try.
std::pair<unsigned long, unsigned long> Seeds() {
  const char* wanted = std::getenv("ZEK_ROUND_TRIP_SEEDS");
  const std::string range = wanted != nullptr ? wanted : "1-60";
  const std::size_t dash = range.find('-');
  return {std::stoul(range), std::stoul(dash != std::string::npos ? range.substr(dash + 1) : range)};
}

TEST(RandomSets, LoseNothingOnTheRoundTrip) {
  const auto [first, last] = Seeds();
  ASSERT_LE(first, last);
  for (unsigned int seed = first; seed <= last && !HasFailure(); ++seed) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    const exact::Set drawn = RandomSet(seed);
    const ZEKBaseUnknown_var exact_set = exact::Build(drawn);
    const ZEKBaseUnknown_var kept_set = exact::Build(AsItsLightModelKeepsIt(drawn));
    ASSERT_TRUE(exact_set && kept_set);
    const ZEKUnicodeString first_document = GenerateBeyondTheFormat(exact_set);
    ASSERT_EQ(FirstDifference(first_document.ToUtf8(), GenerateBeyondTheFormat(kept_set).ToUtf8()), "")
        << "the set as the light model keeps it writes another document";
    AnswersOfSet expected = AskEverything(kept_set);
    for (auto& [object, answers] : expected) answers = ExpectedOfLight(std::move(answers));

    const ZEKIANXLightSet_var light_set = Rebuild(first_document);
    AnswersOfSet light = AskEverything(light_set);
    ExpectAnswers(expected, light, MatchFor);

    SCOPED_TRACE("written out again");
    const ZEKUnicodeString second_document = Generate(light_set);
    ExpectPlannedDifferencesOnly(first_document, second_document);
    const ZEKIANXLightSet_var second_set = Rebuild(second_document);
    for (auto& [object, answers] : light) ForgetHyperlinksMadeOfUrls(answers);
    ExpectAnswers(light, AskEverything(second_set),
                  [](const std::string&, const std::string&) { return Match::Exactly; });

    EXPECT_EQ(FirstDifference(second_document.ToUtf8(), Generate(second_set).ToUtf8()), "");
  }
}

}  // namespace
