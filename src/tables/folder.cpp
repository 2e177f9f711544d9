/*
 * Reads tables and replaces them as a group through draft files and a commit mark. A change runs
 * through settle, the drafts, decide and settle again; a failure up to decide is rolled back where
 * possible and reported, while one in the last settle leaves the change standing. readFile looks
 * at the same mark, so reads agree with what was decided. The descriptor of the directory carries
 * both the lock and the syncs of file names.
 */
#include "tables/folder.h"

#include <fcntl.h>
#include <fmt/chrono.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdio>

#include "tables/dbf.h"

namespace qelvani {
namespace {

namespace fs = std::filesystem;

constexpr char kDraftSuffix[] = ".new";
constexpr char kCommitMark[] = "commit";

std::string reasonFor(int error) {
  switch (error) {
    case ENOENT:
      return "文件不存在。";
    case ENOSPC:
    case EDQUOT:
    case EFBIG:
      return "磁盘空间不足。";
    case EACCES:
    case EPERM:
    case EROFS:
      return "文件只读，或没有权限。";
    case EISDIR:
      return "这是文件夹，不是文件。";
    default:
      return fmt::format("磁盘读写出错（错误号 {}）。", error);
  }
}

void requireWritten(bool succeeded, const std::string& file) {
  // Takes the reason from errno, so the condition must come straight from the system call. In a
  // chain of && the first failure ends the chain, and errno still belongs to it.
  if (!succeeded) throw TableError::writing(file, reasonFor(errno));
}

// A rename would replace even a file that the user has protected.
void requireReplaceable(const fs::path& file) {
  struct stat status {};
  if (stat(file.c_str(), &status) != 0) return;
  // The mode bits are checked as well because access grants root writing even where no write bit
  // is set.
  const bool writable = (status.st_mode & 0222) != 0 && access(file.c_str(), W_OK) == 0;
  if (S_ISDIR(status.st_mode)) throw TableError::writing(file.filename(), reasonFor(EISDIR));
  if (!writable) throw TableError::writing(file.filename(), reasonFor(EACCES));
}

bool isThere(const fs::path& file) { return access(file.c_str(), F_OK) == 0; }

}  // namespace

Descriptor::~Descriptor() {
  // For the folder's own descriptor this also gives up the lock.
  if (isOpen()) close(number_);
}

Folder::Folder(fs::path path)
    : path_(std::move(path)), directory_(open(path_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)) {
  if (!directory_.isOpen()) {
    throw TableError::reading("数据文件夹 " + path_.filename().string(), reasonFor(errno));
  }
  // Only a lock held elsewhere stops the program. If locking fails for another reason, it goes on
  // without one.
  if (flock(directory_.get(), LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
    throw TableError("Qelvani 已经在运行。", "请使用已经打开的那个窗口。");
  }
  // Otherwise the files of a change killed halfway would stay torn for anyone else who reads them.
  try {
    settle();
  } catch (const TableError& error) {
    unsettledAtOpening_ = error;
  }
}

bool Folder::has(const std::string& table) const { return isThere(path_ / fileNameOf(table)); }

Table Folder::read(const std::string& table) const {
  return decodeDbf(table, readFile(fileNameOf(table)));
}

void Folder::replace(const std::vector<Table>& tables) {
  std::vector<File> files;
  files.reserve(tables.size());
  // Everything is encoded before the disk is touched, so a value that cannot be stored fails with
  // no draft written.
  for (const Table& table : tables) files.push_back({fileNameOf(table.name), encodeDbf(table)});
  replaceFiles(files);
}

void Folder::keepAside(const std::vector<std::string>& tables) {
  const std::string now = fmt::format("-{:%Y%m%d-%H%M%S}", fmt::localtime(std::time(nullptr)));
  std::string suffix = now;
  // One suffix must be free for all the tables, so that the copies stay recognisable as a set and
  // replace no earlier one. Within the same second the next tries end in -2, then -3.
  for (int n = 2; std::ranges::any_of(tables, [&](auto& table) { return has(table + suffix); });
       ++n) {
    suffix = fmt::format("{}-{}", now, n);
  }
  std::vector<File> copies;
  for (const std::string& table : tables) {
    if (has(table)) copies.push_back({fileNameOf(table + suffix), readFile(fileNameOf(table))});
  }
  // replaceFiles takes the first file's name and so needs at least one.
  if (!copies.empty()) replaceFiles(copies);
}

std::string Folder::readFile(const std::string& name) const {
  // A change that is decided counts, even where its renames could not be finished yet.
  const fs::path draft = path_ / (name + kDraftSuffix);
  const fs::path path = isThere(path_ / kCommitMark) && isThere(draft) ? draft : path_ / name;
  const Descriptor file(open(path.c_str(), O_RDONLY | O_CLOEXEC));
  if (!file.isOpen()) throw TableError::reading(name, reasonFor(errno));
  std::string bytes;
  std::array<char, 65536> buffer;
  while (const ssize_t count = ::read(file.get(), buffer.data(), buffer.size())) {
    if (count < 0) throw TableError::reading(name, reasonFor(errno));
    bytes.append(buffer.data(), count);
  }
  return bytes;
}

void Folder::replaceFiles(const std::vector<File>& files) {
  // An old draft would make the exclusive open in writeDraft fail, and an old mark would make new
  // drafts count as decided one by one.
  settle();
  // All targets are checked before the mark exists, because after it a refusal could no longer
  // undo the change.
  for (const File& file : files) requireReplaceable(path_ / file.name);
  try {
    for (const File& file : files) writeDraft(file);
    decide(files.front().name);
  } catch (const TableError&) {
    // Under a mark that cannot be taken back, the drafts must stay complete.
    if (unlink((path_ / kCommitMark).c_str()) == 0 || errno == ENOENT) {
      // Reached when the mark is removed or, with ENOENT, was never created.
      for (const File& file : files) unlink((path_ / (file.name + kDraftSuffix)).c_str());
    }
    throw;
  }
  try {
    settle();
  } catch (const TableError&) {
    // The change stands and is read as such. The next one tries again, and reports what hinders it.
  }
}

void Folder::writeDraft(const File& file) const {
  const fs::path path = path_ / (file.name + kDraftSuffix);
  const Descriptor draft(open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666));
  requireWritten(draft.isOpen(), file.name);
  for (std::string_view rest = file.bytes; !rest.empty();) {
    // A write may take only part of the data, so the loop goes on with the rest.
    const ssize_t count = write(draft.get(), rest.data(), rest.size());
    requireWritten(count > 0, file.name);
    rest.remove_prefix(count);
  }
  // The contents must be on disk before the mark can declare them valid.
  requireWritten(fsync(draft.get()) == 0, file.name);
}

void Folder::decide(const std::string& firstFile) const {
  // The first sync makes the drafts' names durable, the second the mark. Without the first, a
  // power cut could leave a mark with some drafts missing, and only part of the change would be
  // carried out.
  requireWritten(fsync(directory_.get()) == 0, firstFile);
  const Descriptor mark(open((path_ / kCommitMark).c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0666));
  requireWritten(mark.isOpen() && fsync(directory_.get()) == 0, firstFile);
}

void Folder::settle() const {
  const bool decided = isThere(path_ / kCommitMark);
  std::error_code error;
  // Listed in full first, since renaming during the iteration could make it skip or repeat
  // entries.
  const std::vector<fs::path> entries(fs::directory_iterator(path_, error), {});
  if (error) throw TableError::reading(path_.filename(), reasonFor(error.value()));
  for (const fs::path& draft : entries) {
    if (!draft.native().ends_with(fileNameOf("") + kDraftSuffix)) continue;
    // stem drops only the last extension: 表21.dbf.new becomes 表21.dbf.
    const fs::path target = path_ / draft.stem();
    requireWritten((decided ? rename(draft.c_str(), target.c_str()) : unlink(draft.c_str())) == 0,
                   target.filename());
  }
  // Removed drafts need no sync here, because decide syncs the directory before it creates a mark.
  if (!decided) return;
  // The mark must be gone for good before another draft appears, or that would count as decided.
  requireWritten(fsync(directory_.get()) == 0 && unlink((path_ / kCommitMark).c_str()) == 0 &&
                     fsync(directory_.get()) == 0,
                 kCommitMark);
}

}  // namespace qelvani
