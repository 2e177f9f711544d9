/*
 * Converts tables to and from .dbf bytes by letting shapelib work on a buffer in memory. Encoding
 * first turns all text into GBK and widens the fields, then writes ready-made tuples. Decoding
 * checks the field widths and the record count against the file before it cuts any tuple into
 * values. In both directions the MemoryFile is declared before the shapelib handle, so that it is
 * still there when the handle closes.
 */
#include "tables/dbf.h"

#include <fmt/format.h>
#include <shapefil.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>

#include "board/text.h"
#include "tables/gbk.h"

namespace qelvani {
namespace {

constexpr char kGbkCodePage[] = "LDID/77";
// The length is given because the literal holds a NUL, where a plain conversion would stop.
constexpr std::string_view kPadding(" \0", 2);

// shapelib drops write errors, so it only ever works on a file in memory, and Folder does the I/O.
// Its hooks carry no context but the file's name; the name therefore spells this object's address.
class MemoryFile {
 public:
  explicit MemoryFile(std::string bytes = {}) : bytes_(std::move(bytes)) {}

  // The object must stay at this address for as long as shapelib has the file open.
  std::string name() { return fmt::format("{}.dbf", static_cast<void*>(this)); }
  const std::string& bytes() const { return bytes_; }

  static SAHooks hooks() {
    SAHooks hooks;
    SASetupDefaultHooks(&hooks);
    hooks.FOpen = open;
    hooks.FRead = read;
    hooks.FWrite = write;
    hooks.FSeek = seek;
    hooks.FTell = [](SAFile file) -> SAOffset { return of(file).position_; };
    hooks.FFlush = hooks.FClose = [](SAFile) { return 0; };
    hooks.Remove = [](const char*) { return 0; };
    hooks.Error = [](const char*) {};
    return hooks;
  }

 private:
  static MemoryFile& of(SAFile file) { return *reinterpret_cast<MemoryFile*>(file); }

  static SAFile open(const char* name, const char* /*access*/) {
    void* address = nullptr;
    // shapelib also looks for a .cpg file next to the table. Refusing other endings keeps it from
    // taking the table's bytes for one.
    if (!std::string_view(name).ends_with(".dbf") || std::sscanf(name, "%p", &address) != 1) {
      return nullptr;
    }
    static_cast<MemoryFile*>(address)->position_ = 0;
    return static_cast<SAFile>(address);
  }
  static SAOffset read(void* buffer, SAOffset size, SAOffset count, SAFile file) {
    MemoryFile& self = of(file);
    // A read that would pass the end delivers nothing, so a file cut short shows up as a failed
    // read and not as a partial one.
    if (size == 0 || self.position_ + size * count > self.bytes_.size()) return 0;
    self.position_ += self.bytes_.copy(static_cast<char*>(buffer), size * count, self.position_);
    return count;
  }
  static SAOffset write(void* buffer, SAOffset size, SAOffset count, SAFile file) {
    MemoryFile& self = of(file);
    // Only a write past the end makes the file grow: 4 bytes at position 8 of a 10-byte file make
    // it 12, while the same write at position 2 leaves it at 10. A gap left by a seek is filled
    // with zeros.
    self.bytes_.resize(std::max(self.bytes_.size(), self.position_ + size * count));
    std::copy_n(static_cast<const char*>(buffer), size * count,
                self.bytes_.data() + self.position_);
    self.position_ += size * count;
    return count;
  }
  static SAOffset seek(SAFile file, SAOffset offset, int whence) {
    MemoryFile& self = of(file);
    const std::size_t end = self.bytes_.size();
    self.position_ = offset + (whence == SEEK_SET ? 0 : whence == SEEK_CUR ? self.position_ : end);
    return 0;
  }

  std::string bytes_;
  std::size_t position_ = 0;
};

using Handle = std::unique_ptr<DBFInfo, decltype(&DBFClose)>;

// The table with its names and values in GBK, and its fields wide enough.
Table inGbk(Table table) {
  // Converts the text in place and returns its length in GBK bytes, the unit of field widths.
  const auto encode = [&](std::string& text) {
    std::optional<std::string> encoded = toGbk(text);
    if (!encoded || encoded->size() >= XBASE_FLD_MAX_WIDTH) {
      throw TableError::writing(fileNameOf(table.name), "含有表格无法保存的文字。");
    }
    text = std::move(*encoded);
    return static_cast<int>(text.size());
  };
  for (std::size_t i = 0; i < table.fields.size(); ++i) {
    Field& field = table.fields[i];
    encode(field.name);
    // A field of width 6 grows to 8 for a value of four Chinese characters. Each record needs a
    // value for every field.
    for (auto& record : table.records) field.width = std::max(field.width, encode(record[i]));
  }
  return table;
}

std::string tupleOf(const std::vector<Field>& fields, const std::vector<std::string>& record) {
  std::string tuple = " ";  // Not deleted.
  for (std::size_t i = 0; i < fields.size(); ++i) {
    // Relies on inGbk having made the field at least as wide as the value; otherwise the unsigned
    // subtraction would wrap. In a width of 5, the number 42 gets three blanks in front, and a
    // text gets them behind.
    const std::string padding(fields[i].width - record[i].size(), ' ');
    tuple += fields[i].type == Field::Type::kNumber ? padding + record[i] : record[i] + padding;
  }
  return tuple;
}

TableError damaged(const Table& table) {
  return TableError::reading(fileNameOf(table.name), "文件已损坏，或不是数据表。");
}

std::string decoded(const Table& table, std::string_view gbk) {
  std::optional<std::string> text = fromGbk(gbk);
  if (!text) throw damaged(table);
  return std::move(*text);
}

void readFields(DBFInfo& dbf, Table& table) {
  // Starts at 1 for the deletion flag in front of each record, so widths of 5, 6 and 2 make 14.
  int recordLength = 1;
  for (int i = 0; i < DBFGetFieldCount(&dbf); ++i) {
    char name[XBASE_FLDNAME_LEN_READ + 1] = {};
    Field field;
    const DBFFieldType type = DBFGetFieldInfo(&dbf, i, name, &field.width, nullptr);
    field.name = decoded(table, name);
    // Other types, such as dates and logicals, are kept as text.
    field.type = type == FTInteger || type == FTDouble ? Field::Type::kNumber : Field::Type::kText;
    recordLength += field.width;
    table.fields.push_back(std::move(field));
  }
  // recordOf steps through a tuple by these widths and would run past its end if they added up to
  // more.
  if (recordLength != dbf.nRecordLength) throw damaged(table);
}

std::vector<std::string> recordOf(const Table& table, const char* tuple) {
  std::vector<std::string> record;
  record.reserve(table.fields.size());
  for (const char* at = tuple + 1; const Field& field : table.fields) {
    std::string_view value(at, field.width);
    // If the value is all padding, the search returns npos, and adding 1 wraps to 0, which leaves
    // an empty value.
    value = value.substr(0, value.find_last_not_of(kPadding) + 1);
    record.push_back(decoded(table, field.type == Field::Type::kNumber ? trimmed(value) : value));
    at += field.width;
  }
  return record;
}

}  // namespace

std::string encodeDbf(const Table& table) {
  const Table encoded = inGbk(table);
  MemoryFile file;
  SAHooks hooks = MemoryFile::hooks();
  Handle dbf(DBFCreateLL(file.name().c_str(), kGbkCodePage, &hooks), DBFClose);
  for (const Field& field : encoded.fields) {
    DBFAddNativeFieldType(dbf.get(), field.name.c_str(), static_cast<char>(field.type), field.width,
                          0);
  }
  for (int index = 0; const auto& record : encoded.records) {
    DBFWriteTuple(dbf.get(), index++, tupleOf(encoded.fields, record).data());
  }
  // Closing makes shapelib write out the last record and the final header, so the bytes are
  // complete only after this.
  dbf.reset();
  return file.bytes();
}

Table decodeDbf(const std::string& tableName, std::string bytes) {
  Table table{.name = tableName};
  MemoryFile file(std::move(bytes));
  SAHooks hooks = MemoryFile::hooks();
  const Handle dbf(DBFOpenLL(file.name().c_str(), "rb", &hooks), DBFClose);
  if (!dbf) throw damaged(table);
  readFields(*dbf, table);

  // A file that holds more records than it admits to would lose them when it is next written.
  const long stored = (std::ssize(file.bytes()) - dbf->nHeaderLength) / dbf->nRecordLength;
  // The division counts whole records, so an end marker after the last one drops out: 138 bytes
  // with a header of 97 and records of 20 give 41 / 20 = 2.
  if (stored < dbf->nRecords) throw TableError::reading(fileNameOf(tableName), "文件不完整。");
  if (stored > dbf->nRecords) throw damaged(table);
  for (int index = 0; index < dbf->nRecords; ++index) {
    if (DBFIsRecordDeleted(dbf.get(), index)) continue;
    // The tuple lies in a buffer that shapelib reuses for the next record, so recordOf copies the
    // values out at once.
    table.records.push_back(recordOf(table, DBFReadTuple(dbf.get(), index)));
  }
  return table;
}

}  // namespace qelvani
