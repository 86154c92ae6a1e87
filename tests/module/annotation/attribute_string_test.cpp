/*
 * Checks how the attribute string of an annotation is split into values. A table pairs a type and
 * a string with the text that ValuesOf should give, and two tests run through it: one compares the
 * values, the other cuts the same strings at every position and asks that nothing throws. The
 * remaining tests cover what a table row cannot show, such as the decimal character, the moment of
 * reading and interfaces whose presence depends on the string.
 */
#include "interfaces/dimension.h"
#include "interfaces/light_annotation.h"
#include "interfaces/tolerance.h"
#include "platform/foundation/number_text.h"
#include "suite/services/type_mapping.h"
#include "tests/module/annotation/answers.h"

namespace {

using enum TypeCode::Value;

// `values` has to follow the order in which ValuesOf asks, and must not mention zeros or empty
// texts, since those are never written.
struct Row {
  TypeCode::Value type;
  std::string text;
  std::string values;
};

/// The annotation is a1, among a datum a2 and two targets a3 and a4.
std::string Read(TypeCode::Value type, const std::string& text) {
  // The neighbours give the ids in a row something to lead to: "0^1^A;3;4" yields targets=[a3 a4],
  // and "1^B1;2" yields datum=a2. The XML attribute is set for all rows, whatever their type.
  const WrittenSet set(
      {{type, text, "", "UnequallyDisposedTolZone='1'"}, {kDatumSimple}, {kDatumTarget}, {kDatumTarget}});
  return ValuesOf(set[1]);
}

// Both statics are built on the first call, `section` before the rows that use it, and are shared
// by the two tests that walk through the table.
const std::vector<Row>& Grammar() {
  // In order: zone 3, material 2, composite 0.05 and 4, seven numbers of the projected zone (1 to
  // 7), the shifted value 8, and nine coordinates from 11 to 1e-06. The type decides what is
  // answered: the true position shows the composite values but no shifted zone, the profiles the
  // reverse.
  static const std::string section = "3@#2@#0.05@#4@#1@#2@#3@#4@#5@#6@#7@#8@#11@#12@#13@#14@#15@#16@#17@#18@#1e-06";
  // Two rows show what a missing separator does. Where `section` stands alone, its last piece
  // 1e-06 is read as the free state, giving 1, and the third point stays 0,0,0 although 17 and 18
  // were there: a point counts as a whole or not at all. Likewise "3@#1" gives zone=3 and free=1,
  // not a material. For a dimension, "1^0^1^0^9.8;10.2;0" gives independency 1, radius 1 and both
  // limits, while the zeros vanish from the text.
  static const std::vector<Row> rows = {
      // Tolerances
      {kTruePosition, "2^1^0^1^2^" + section + ";1!25;0.1:4:",
       "thread=2 reciprocity=1 section=1 individual=2 zone=3 material=2 composite=0.05 composite-integer=4 "
       "projected=1,2,3,4,5,6,7 free=1 unit=25,0.1"},
      {kProfileOfASurface, "0^0^1^0^0^" + section + ";0",
       "statistical=1 zone=3 material=2 projected=1,2,3,4,5,6,7 shifted=8,11,12,13,14,15,16,17,18,1e-06"},
      {kProfileOfAnyLine, section,
       "zone=3 material=2 projected=1,2,3,4,5,6,7 shifted=8,11,12,13,14,15,16,0,0,0 free=1"},
      {kProfileOfAnyLine, section + "!25;5",
       "zone=3 material=2 projected=1,2,3,4,5,6,7 shifted=8,11,12,13,14,15,16,17,18,1e-06 free=-1 unit=25,5"},
      {kTruePosition, "3@#2@#0@#0@#1@#2@#3@#4@#5@#", "zone=3 material=2 projected=1,2,3,0,0,0,0 free=-1"},
      {kTruePosition, "2^1^0^1^2^3@#1", "thread=2 reciprocity=1 section=1 individual=2 zone=3 free=1"},
      {kTruePosition, "2^1^2^3@#1@#0", "thread=2 reciprocity=1 statistical=2 zone=3 material=1"},
      {kTruePosition, "4^257^0^0^3^2;1", "reciprocity=1 zone=2 free=1"},
      {kFlatness, "-0.1;0.1;0", ""},
      {kFlatness, "-2.5;2.5;0", ""},
      {kFlatness, "", "zone=1 free=-1"},

      // Dimensions
      {kLinearDimension, "1^0^1^0^9.8;10.2;0", "free=-1 independency=1 radius=1 limits=9.8,10.2"},
      {kAngularDimension, " ^1^0^2^-1;1;30", "statistical=1 free=-1 envelope=2 limits=-1,1 third=30"},
      {kLinearDimension, "1;2;3!4", "free=-1 limits=1,2 third=3 pattern=4"},
      {kLinearDimension, "1;2;3;DIA;2", "free=-1 limits=1,2 third=3 limits-text=DIA pattern=2"},
      {kLinearDimension, "1;2;3#ISO;2", "free=-1 limits=1,2 third=3 standard=ISO pattern=2"},
      {kLinearDimension, "1;2;3#ISO#0.1", "free=-1 limits=1,2 third=3 standard=ISO#0.1"},
      {kLinearDimension, "-0.1;0.1;0#x&ABC#x&", "free=-1 limits=-0.1,0.1 link=ABC"},
      {kNonSemanticDimension, " ^1;2;0;x^2", "limits=1,2 limits-text=x^2"},
      {kBasicDim, "1^0^1^0^25;25;0", "free=-1 independency=1 radius=1 limits=25,25"},

      // The count behind a limits text or a standard is no part of either, nor the standard of the text.
      {kLinearDimension, "1^0^1^0^9.8;10.2;0;DIA!4",
       "free=-1 independency=1 radius=1 limits=9.8,10.2 limits-text=DIA pattern=4"},
      {kLinearDimension, "1;2;0#ISO 2768#m!12#x&u", "free=-1 limits=1,2 standard=ISO 2768#m pattern=12 link=u"},
      {kLinearDimension, "1;2;0;H7#ISO 286#f!2", "free=-1 limits=1,2 limits-text=H7 standard=ISO 286#f pattern=2"},
      {kLinearDimension, "1;2;0;#10-32 UNF!", "free=-1 limits=1,2 limits-text=#10-32 UNF!"},
      {kLinearDimension, "1;2;0;Check!4 times", "free=-1 limits=1,2 limits-text=Check!4 times"},

      // A field without its separator keeps its initial value, and so do those behind it.
      {kLinearDimension, "1^0^1^0^9.8", "free=-1 independency=1 radius=1"},
      {kLinearDimension, "9.8;10.2", "free=-1 limits=9.8,0"},
      {kLinearDimension, "#x&5;6;7#x&", "free=-1 link=5;6;7"},
      {kTruePosition, "2^0^0^0^0^3", "thread=2 zone=1 free=-1"},
      {kTruePosition, "3;1!25", "zone=3 free=1"},

      // Datums, targets and areas. The piece before the first ";" is no id.
      {kDatumSimple, "0^1^A;3;4", "datum-type=1 label=A targets=[a3 a4]"},
      {kDatumSimple, "1^0^B;4;0;x;99;3", "thread=1 label=B targets=[a4 a3]"},
      {kDatumSimple, "3^2^A:B", "thread=3 datum-type=2 label=A:B"},
      {kDatumTarget, "2^10^B1;2", "form=2 sizes=10,0 label=B1 datum=a2"},
      {kDatumTarget, "3^4^2.5^B2;2:7:", "form=3 sizes=4,2.5 label=B2 datum=a2"},
      {kDatumTarget, "2^10^B1", "form=2 sizes=10,0 label=B1"},
      {kDatumTarget, "1^B1;", "form=1 label=B1"},
      // Only a circle and a rectangle have sizes in front of the label; a size that was not written leaves its
      // place to the label.
      {kDatumTarget, "1^w^x^y^z;2", "form=1 label=w^x^y^z datum=a2"},
      {kDatumTarget, "0^a^b", "label=a^b"},
      {kDatumTarget, "3^4^2.5^a^b", "form=3 sizes=4,2.5 label=a^b"},
      {kDatumTarget, "2^a^b", "form=2 label=b"},
      {kRestrictedArea, "Z^1#x&$)doc", "label=Z^1 hidden=doc"},

      // Notes
      {kText, "a;b^c:1:#x&$)doc", "text=a;b^c:1: hidden=doc"},
      {kText, "Scale:2:", "text=Scale:2:"},
      {kText, "#x&u", "link=u"},
      {kText, "t#x&u1#x&$)u2", "text=t link=u1 link=$)u2"},
      {kFlagNote, "N#x&own#x&", "text=N url=own"},
      {kFlagNote, "N#x&own", "text=N url=own"},
      {kFlagNote, "N#x&#x&u1#x&u2", "text=N link=u1 link=u2"},
      {kNoa, "N#x&own#x&u1#x&;after", "text=N url=own trailing=after link=u1"},
      {kNoa, "N#x&;after", "text=N trailing=after"},
      {kNoa, ";N", "text=;N"},

      // Roughness. The last text ends where the body ends.
      {kRoughness, "1;-1;Ra;;0.8", "first=1 second=-1 text1=Ra text3=0.8"},
      {kRoughness, "1;2;Ra#x&$)see;this", "first=1 second=2 text1=Ra hidden=see;this"},

      // What a link holds changes no value, and the index trailer is no part of a link.
      {kTruePosition, "2^3@#1@#0#x&$)a^1^1@#9;0!5;6#x&http://h:80/a;b!c:2:3:",
       "thread=2 zone=3 material=1 hidden=a^1^1@#9;0!5;6 link=http://h:80/a;b!c"},
      {kLinearDimension, "1;2;3#x&http://h/a;b#c!4", "free=-1 limits=1,2 third=3 link=http://h/a;b#c!4"},
      {kDatumSimple, "0^0^A#x&$)see;3;4:2:", "label=A hidden=see;3;4"},
      {kDatumTarget, "1^B1;2#x&http://h/a^b;3", "form=1 label=B1 datum=a2 link=http://h/a^b;3"},
      {kBasicDim, " #x&u:2:3:", "free=-1 link=u"},
      {kExtendedCylinder, " #x&http://u:2:", "link=http://u"},
      {kLinearDimension, "1;2;0#x&u:2:3:", "free=-1 limits=1,2 link=u:2:3:"},
  };
  return rows;
}

TEST(AttributeString, GivesTheValuesThatItHolds) {
  // Each row gets a set of its own, so nothing read for one row can influence the next. Type and
  // text are added to a failure, as the values alone would not identify the row.
  for (const Row& row : Grammar()) EXPECT_EQ(Read(row.type, row.text), row.values) << row.type << ": " << row.text;
}

// Each position gives a front and a back piece. The six characters of "3;1!25" make twelve pieces,
// from an empty front and the whole text to "3;1!2" and "5".
TEST(AttributeString, IsReadSafelyWhereverItIsCut) {
  std::vector<Written> pieces;
  for (const Row& row : Grammar()) {
    for (std::size_t at = 0; at < row.text.size(); ++at) {
      pieces.push_back({row.type, row.text.substr(0, at)});
      pieces.push_back({row.type, row.text.substr(at)});
    }
  }
  // All pieces share one set, so an id that survives a cut may lead to an annotation of another
  // type, or to the asking one itself.
  const WrittenSet set(pieces);
  // Values are not compared, as a cut string has no expected ones; what counts is that no
  // exception leaves ValuesOf.
  for (int id = 1; id <= std::ssize(pieces); ++id) EXPECT_NO_THROW(ValuesOf(set[id]));
}

// Both ":8080" and ":2:" are numbers behind a colon, but only the one closed by a second colon
// falls away. The basic dimension a2 comes from the child element.
TEST(AttributeString, AUrlThatEndsWithAPortKeepsItBeforeTheTrailer) {
  const WrittenSet set({{kFlatness, "0;0#x&http://host:8080:2:", "<BasicDimANX>2</BasicDimANX>"}, {kBasicDim}});
  EXPECT_EQ(ValuesOf(set[1]), "basic=[a2] link=http://host:8080");
}

// With a comma set, 9.8 and 10,2 are both read as numbers. The "1.5" is a limits text and stays as
// written.
TEST(AttributeString, ReadsThePointAndTheLocalDecimalCharacter) {
  ZEKSysSetLocalDecimalChar(',');
  const std::string values = Read(kNonSemanticDimension, "9.8;10,2;0;1.5");
  // The character is global state, so it is put back before the comparison and before any other
  // test reads numbers.
  ZEKSysSetLocalDecimalChar('.');
  EXPECT_EQ(values, "limits=9.8,10.2 limits-text=1.5");
}

// Building the set reads nothing yet: the string replaced before the first question counts, so the
// limits are 3 and 4, not 1 and 2. After that answer a new string has no effect.
TEST(AttributeString, IsReadOnFirstUseAndNeverAgain) {
  const WrittenSet set({{kNonSemanticDimension, "1;2;0"}});
  const ZEKIANXLightAnnotation_var data{set[1]};
  data->SetAttributes(L"3;4;0");
  EXPECT_EQ(ValuesOf(set[1]), "limits=3,4");
  data->SetAttributes(L"5;6;0");
  EXPECT_EQ(ValuesOf(set[1]), "limits=3,4");
}

TEST(AttributeString, DecidesOnPatternAndUnitBasisWhateverWasAskedBefore) {
  // Needs a new set for each round, because an annotation that has been read once stays that way.
  for (const bool used_before : {false, true}) {
    const WrittenSet set(
        {{kFlatness, "0;0!25;25"}, {kFlatness, "0;0"}, {kLinearDimension, "1;2;0!4"}, {kLinearDimension, "1;2;0!0"}});
    // Runs in the second round only; asking for the free state first must not change whether the
    // other interfaces are offered.
    for (int id = 1; used_before && id <= 4; ++id) EXPECT_TRUE(Answers<ZEKIANXFreeState>(set[id]));
    EXPECT_TRUE(Answers<ZEKIANXToleranceUnitBasisValue>(set[1]));
    EXPECT_FALSE(Answers<ZEKIANXToleranceUnitBasisValue>(set[2]));
    EXPECT_TRUE(Answers<ZEKIANXDimensionPattern>(set[3]));
    // A pattern of 0 counts as none, so "!0" does not offer the interface while "!4" does.
    EXPECT_FALSE(Answers<ZEKIANXDimensionPattern>(set[4]));
  }
}

}  // namespace
