/*
 * Covers three levels of table storage: the bytes of a dbf file, the layouts that map its fields
 * to records, and the folder that locks and replaces files. Expected failures are compared as text
 * through failureOf, where an empty string means that nothing was thrown.
 */
#include <gtest/gtest.h>

#include "support/data_folder.h"
#include "tables/dbf.h"
#include "tables/folder.h"
#include "teaching/list_layout.h"

namespace qelvani::test {
namespace {

using Records = std::vector<std::vector<std::string>>;

// The values include a leading space, an empty text, a negative number and a name much longer than
// its field's width of 4.
Table sample() {
  return {"表9",
          {{"最后技巧名", Field::Type::kText, 4}, {"编号", Field::Type::kNumber, 5}},
          {{" 甲", "1001"}, {"", "-2"}, {"比字段更长的名字", "3"}}};
}

std::string failureOf(const std::function<void()>& action) {
  try {
    action();
  } catch (const TableError& error) {
    return error.what() + (" " + error.reason());
  }
  return "";
}

TEST(Dbf, KeepsValuesWholeAndMarksItsCodePage) {
  const std::string bytes = encodeDbf(sample());
  EXPECT_EQ(bytes[29], 77);
  // Field descriptors start at byte 32 with the name, and five Chinese characters take ten bytes
  // in GBK.
  EXPECT_EQ(bytes.substr(32, 10), toGbk("最后技巧名"));
  EXPECT_EQ(decodeDbf("表9", bytes).records, sample().records);

  Table empty = sample();
  empty.records.clear();
  EXPECT_EQ(decodeDbf("表9", encodeDbf(empty)).fields.size(), 2);
}

TEST(Dbf, SkipsDeletedRecords) {
  std::string bytes = encodeDbf(sample());
  // The header takes 32 bytes, the two fields 32 each and the terminator one, so offset 97 is the
  // first record's deletion flag.
  bytes[32 + 2 * 32 + 1] = '*';
  EXPECT_EQ(decodeDbf("表9", bytes).records, (Records{{"", "-2"}, {"比字段更长的名字", "3"}}));
}

TEST(Dbf, RefusesAFileThatIsCutShortOrMiscounted) {
  std::string bytes = encodeDbf(sample());
  EXPECT_EQ(failureOf([&] { decodeDbf("表9", bytes.substr(0, bytes.size() - 5)); }),
            "无法读取 表9.dbf 文件不完整。");
  // This is the low byte of the record count, which now says 2 although three records follow.
  bytes[4] = 2;
  EXPECT_NE(failureOf([&] { decodeDbf("表9", bytes); }), "");
}

TEST(Layout, FindsFieldsByNameInAnyOrderAndCase) {
  const std::vector<TechniqueRow> rows = listOf({"程序14"}).rows();
  Table table = techniqueLayout().toTable("表4", rows);
  std::ranges::find(table.fields, "ac01", &Field::name)->name = "AC01";
  std::ranges::reverse(table.fields);
  // Each record is reversed along with the fields, so every value stays under its own name.
  for (auto& record : table.records) std::ranges::reverse(record);
  EXPECT_EQ(techniqueLayout().fromTable(table), rows);

  // After the reversal the last field is the one that the layout calls 序.
  table.fields.back().name = "别的";
  EXPECT_EQ(failureOf([&] { techniqueLayout().fromTable(table); }),
            "无法读取 表4.dbf 缺少字段 序。");
}

TEST(Layout, RefusesAnEditThatDoesNotFit) {
  // Length counts in GBK bytes: 未完成 takes six and fits, while one more letter makes seven and does
  // not. The emoji has no GBK code. An empty number is accepted.
  const std::vector<std::tuple<std::string, std::string, bool>> edits = {
      {"难度", "未完成", true}, {"难度", "未完成了", false}, {"难度", "a未完成", false},
      {"备注", "😀", false},     {"完成数", "81", true},      {"完成数", "100", false},
      {"完成数", "8x", false},  {"完成数", "", true}};
  for (const auto& [field, text, fits] : edits) {
    PuzzleRecord record;
    EXPECT_EQ(puzzleLayout()[field].edit(record, text), fits) << field << " " << text;
  }
}

TEST(Folder, AdmitsOneProgramAtATime) {
  const DataFolder data;
  // Held in an optional so that reset() can close the folder in the middle of the test.
  std::optional<Folder> first(std::in_place, data.path());
  EXPECT_NE(failureOf([&] { Folder second(data.path()); }).find("已经在运行"), std::string::npos);
  first.reset();
  EXPECT_EQ(failureOf([&] { Folder second(data.path()); }), "");
}

TEST(Folder, ChangesNeitherTableIfOneIsProtected) {
  const DataFolder data;
  Folder folder(data.path());
  const std::string before = data.bytesOf("表301");
  // The protected table comes second in the call, so writing the tables one by one would already
  // have changed the first.
  permissions(data.fileOf("表401"), std::filesystem::perms::owner_read);
  Table first = sample();
  Table second = sample();
  first.name = "表301";
  second.name = "表401";
  EXPECT_EQ(failureOf([&] {
              folder.replace({first, second});
            }),
            "无法写入 表401.dbf 文件只读，或没有权限。");
  EXPECT_EQ(data.bytesOf("表301"), before);
  EXPECT_EQ(failureOf([&] { folder.read("表9"); }), "无法读取 表9.dbf 文件不存在。");
}

}  // namespace
}  // namespace qelvani::test
