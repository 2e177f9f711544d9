// What becomes of the user's puzzles when the disk fails, the program dies, or a file is damaged.

#include <cerrno>

#include "common/random.h"
#include "form/desk.h"
#include "teaching/list_layout.h"

namespace {

// The linker sends the program's file operations through here. Those numbered from `first` to
// `last` fail. To have all fail from one on leaves the disk just as being killed there would.
struct Outage {
  int first = 0;
  int last = -1;
  int operations = 0;

  bool strikes() {
    ++operations;
    if (operations < first || operations > last) return false;
    errno = ENOSPC;
    return true;
  }
} outage;

}  // namespace

extern "C" {
int __real_open(const char* path, int flags, ...);
ssize_t __real_write(int file, const void* bytes, size_t count);
int __real_fsync(int file);
int __real_rename(const char* from, const char* to);
int __real_unlink(const char* path);

int __wrap_open(const char* path, int flags, ...) {
  return outage.strikes() ? -1 : __real_open(path, flags, 0666);
}
// Writes come in pieces, so that a file can be left half written.
ssize_t __wrap_write(int file, const void* bytes, size_t count) {
  return outage.strikes() ? -1 : __real_write(file, bytes, std::min<size_t>(count, 4096));
}
int __wrap_fsync(int file) { return outage.strikes() ? -1 : __real_fsync(file); }
int __wrap_rename(const char* from, const char* to) {
  return outage.strikes() ? -1 : __real_rename(from, to);
}
int __wrap_unlink(const char* path) { return outage.strikes() ? -1 : __real_unlink(path); }
}

namespace qelvani::test {
namespace {

using namespace commands;

// All that the user would find after a new start, apart from which puzzles are current.
struct Belongings {
  Collection playerBank;
  Collection exercises;
  std::vector<TechniqueRow> rows;

  bool operator==(const Belongings&) const = default;
};

Belongings belongingsIn(const DataFolder& data) {
  ScriptedHost host;
  Session session(data.path(), host);
  EXPECT_FALSE(session.display.message.visible) << session.display.message.first.text;
  const auto contentsOf = [&](const Bank& bank) {
    session.library.open(bank);
    Collection contents = session.library.working();
    contents.choose(0);
    return contents;
  };
  return {contentsOf(kPlayerBank), contentsOf(kBanks[kFirstExerciseBank]),
          session.techniques().rows()};
}

struct Errand {
  const char* name;
  std::function<void(Session&)> prepare;
  std::function<void(Session&)> perform;
};

void savePuzzle(Session& session) {
  startInput(session);
  session.display.pasteText = kEasy;
  savePasted(session);
}

const Errand kErrands[] = {
    {"Saving",
     [](Session& session) {
       startInput(session);
       session.display.pasteText = kHard;
     },
     savePasted},
    {"Deleting", askToDelete, deletePuzzle},
    {"ChangingBank", savePuzzle,
     [](Session& session) { chooseBank(session, kBanks[kFirstExerciseBank]); }},
    {"Finishing", savePuzzle, [](Session& session) { commands::quickSolve(session); }},
    {"EditingTheList", restart, chooseTechniques},
};

class Durability : public testing::TestWithParam<Errand> {
 protected:
  // Returns whether the user was told of a failure.
  bool run(const DataFolder& data, const std::function<void(Session&)>& command,
           Outage planned = {}) {
    ScriptedHost host;
    host.script = [](const Sheet& sheet) {
      if (sheet.headings[0] == "序") sheet.edit(3, 4, "0");
      return 0;
    };
    Session session(data.path(), host);
    outage = planned;
    session.perform(command);
    operations = std::exchange(outage, {}).operations;
    return session.display.message.first.text.starts_with("无法");
  }

  int operations = 0;
};

TEST_P(Durability, NothingReportedAsDoneIsLostAndNothingIsHalfDone) {
  const Errand& errand = GetParam();
  const DataFolder fresh;
  const auto attempt = [&](const DataFolder& data, Outage planned) {
    return run(data, [&](Session& session) {
      errand.prepare(session);
      outage = planned;
      errand.perform(session);
    });
  };

  const DataFolder prepared = fresh;
  run(prepared, errand.prepare);
  const Belongings before = belongingsIn(prepared);
  const DataFolder done = fresh;
  ASSERT_FALSE(attempt(done, {}));
  const int steps = operations;
  const Belongings after = belongingsIn(done);
  ASSERT_GT(steps, 5);

  for (int step = 1; step <= steps; ++step) {
    for (int last : {step, std::numeric_limits<int>::max()}) {
      const DataFolder data = fresh;
      const bool reported = attempt(data, {step, last});
      const Belongings found = belongingsIn(data);
      EXPECT_TRUE(found == after || (reported && found == before))
          << "operations " << step << " to " << last;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Errands, Durability, testing::ValuesIn(kErrands),
                         [](const auto& errand) { return errand.param.name; });

// A change killed between its renames is read as decided, but other readers of the files would see
// them torn until the folder is opened again.
class KilledChange : public testing::Test {
 protected:
  using Files = std::pair<std::string, std::string>;

  KilledChange() {
    rows = fresh.storedRows();
    rows.back().order = 200;
    input.digits = gridFromText(kEasy);
    change = {techniqueLayout().toTable(kTechniqueTable, rows),
              inputLayout().toTable(kInputTable, {input})};
    const DataFolder done = fresh;
    steps = killIn(done, std::numeric_limits<int>::max());
    before = filesIn(fresh);
    after = filesIn(done);
  }

  // Replaces both tables with every file operation failing from `killedAt` on, and returns how
  // many there were.
  int killIn(const DataFolder& data, int killedAt) const {
    Folder folder(data.path());
    outage = {killedAt, std::numeric_limits<int>::max()};
    try {
      folder.replace(change);
    } catch (const TableError&) {
    }
    return std::exchange(outage, {}).operations;
  }
  // The first kill that leaves one table new and the other old.
  int firstTearing() const {
    for (int step = 1; step <= steps; ++step) {
      const DataFolder data = fresh;
      killIn(data, step);
      if (isTorn(filesIn(data))) return step;
    }
    return 0;
  }

  static Files filesIn(const DataFolder& data) {
    return {data.bytesOf(kTechniqueTable), data.bytesOf(kInputTable)};
  }
  bool isTorn(const Files& files) const {
    return (files.first == after.first) != (files.second == after.second);
  }
  static bool isDecided(const DataFolder& data) { return exists(data.path() / "commit"); }
  static std::string leftoversIn(const DataFolder& data) {
    std::string names;
    for (const auto& entry : std::filesystem::directory_iterator(data.path())) {
      const std::string name = entry.path().filename();
      if (name == "commit" || name.ends_with(".new")) names += name + " ";
    }
    return names;
  }

  const DataFolder fresh;
  std::vector<TechniqueRow> rows;
  InputRecord input;
  std::vector<Table> change;
  int steps = 0;
  Files before;
  Files after;
};

TEST_F(KilledChange, IsFinishedOrUndoneWhenTheFolderOpens) {
  ASSERT_NE(firstTearing(), 0);
  for (int step = 1; step <= steps; ++step) {
    const DataFolder data = fresh;
    killIn(data, step);
    const bool decided = isDecided(data);
    const Files killed = filesIn(data);

    const Folder reopened(data.path());
    EXPECT_FALSE(reopened.unsettledAtOpening()) << "killed at operation " << step;
    // Undecided, the kill left the files all old or all new, and so they stay.
    const Files settled = filesIn(data);
    EXPECT_EQ(settled, decided ? after : killed) << "killed at operation " << step;
    EXPECT_TRUE(settled == before || settled == after) << "killed at operation " << step;
    EXPECT_EQ(leftoversIn(data), "") << "killed at operation " << step;
  }
}

TEST_F(KilledChange, ThatCannotBeFinishedOnOpeningIsReportedAndReadAsDecided) {
  const DataFolder data = fresh;
  const int tearing = firstTearing();
  ASSERT_NE(tearing, 0);
  killIn(data, tearing);
  ScriptedHost host;
  outage = {2, 2};  // The folder itself is opened first, then the last rename is tried again.
  Session session(data.path(), host);
  outage = {};
  EXPECT_TRUE(session.display.message.first.text.starts_with("无法写入 表"));
  EXPECT_EQ(session.display.message.second.text, "磁盘空间不足。");
  EXPECT_EQ(session.input, input);
  EXPECT_EQ(session.techniques().rows(), TechniqueList(rows).rows());
  EXPECT_TRUE(isTorn(filesIn(data)));
}

std::string damaged(std::string bytes, tools::Random& random) {
  if (random.oneIn(4)) return bytes.substr(0, random.below(bytes.size()));
  for (int changes = 1 + random.below(4); changes > 0; --changes) {
    const int reach = random.oneIn(3) ? 12 : random.oneIn(2) ? 400 : bytes.size();
    bytes[random.below(reach)] = random.oneIn(2) ? '0' + random.below(10) : random.below(256);
  }
  return bytes;
}

TEST(DamagedTables, GiveAMessageOrLoadAndAreNeverChangedByTheAttempt) {
  const std::vector<std::string> tables = {"表1", "表4", "表21", "表22", "表301", "表401"};
  const DataFolder fresh;
  tools::Random random(1);
  int refused = 0;
  for (int round = 0; round < 200 * abuseFactor(); ++round) {
    const DataFolder data = fresh;
    const std::string& table = tables[random.below(tables.size())];
    const std::string bytes = damaged(data.bytesOf(table), random);
    data.overwrite(table, bytes);

    ScriptedHost host;
    Session session(data.path(), host);
    const Message& message = session.display.message;
    if (!message.visible) session.perform([](Session& each) { chooseBank(each, kPlayerBank); });
    if (message.visible) {
      ++refused;
      EXPECT_EQ(message.first.text, "无法读取 " + table + ".dbf");
      EXPECT_EQ(data.bytesOf(table), bytes);
    }
    for (auto command :
         {restart, nextPuzzle, hint, commands::quickSolve, teach, chooseTechniques}) {
      session.perform(command);
    }
  }
  EXPECT_GT(refused, 0);
}

}  // namespace
}  // namespace qelvani::test
