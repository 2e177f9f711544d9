// What becomes of the user's puzzles when the disk fails, the program dies, or a file is damaged.

#include <cerrno>

#include "common/random.h"
#include "form/desk.h"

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
