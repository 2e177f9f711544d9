// Random clicks, keys and pastes on the real window, with dialogs left open as they come.

#include <QApplication>
#include <QDialog>
#include <QTimer>
#include <map>

#include "common/generator.h"
#include "common/shipped_list.h"
#include "form/window_driver.h"

namespace qelvani::test {
namespace {

// The texts keep the bank's order, so comparing two lists reveals a lost, doubled, altered or
// moved puzzle.
std::vector<std::string> givensOf(const Collection& collection) {
  std::vector<std::string> givens;
  for (const PuzzleRecord& puzzle : collection.puzzles) givens.push_back(toText(puzzle.givens));
  return givens;
}

// A puzzle not marked as solved passes whatever its solution holds. One marked 1 needs a complete,
// valid solution that keeps its givens.
void expectSolutionsFit(const Collection& collection) {
  for (const PuzzleRecord& puzzle : collection.puzzles) {
    EXPECT_TRUE(puzzle.solved != 1 ||
                (isSolution(puzzle.solution) && extends(puzzle.solution, puzzle.givens)));
  }
}

// Plays random events against a model of the banks. act() does one thing to the window, and
// account() then compares the open bank with the list in expected, which may change only for a
// save, a deletion or a modification. The parameter is the seed.
class Monkey : public WindowDriver, public testing::WithParamInterface<int> {
 protected:
  Monkey() : WindowDriver(tools::shippedList()), random(GetParam()) {
    for (const Bank& bank : kBanks) expected[&bank] = givensOf(data.stored(bank));
    // With interval 0 the timer fires whenever an event loop runs, including the nested loop of a
    // modal browser. A click that opens the browser returns only after pokeBrowser closes it.
    browserTimer.callOnTimeout([this] { pokeBrowser(); });
    browserTimer.start(0);
  }

  // Returns the path of the button that it clicked, if it did.
  QString act() {
    // A draw whose condition fails falls through to the later branches: 15 with the keypad
    // disabled becomes a paste if the paste box shows, else a solving step if Command5 is enabled,
    // else a click on some button.
    const int choice = random.below(100);
    const int square = random.pick(kCells).id() * 10 + random.pick(kDigits).value();
    if (choice < 10) {
      clickSquare(square);
    } else if (choice < 14) {
      hoverSquare(square);
    } else if (choice < 24 && display().keypad.enabled) {
      QTest::mouseClick(&find(QString("Form1.Text%1").arg(square / 10)), Qt::LeftButton);
      // The 13 keys are ten digits, a space, a letter that is no digit, and the Tab key.
      typeKeys(QString("0123456789 x\t")[random.below(13)]);
    } else if (choice < 40 && display().pasteBoxVisible) {
      find<QLineEdit>("Form1.Text1").selectAll();
      paste(QString::fromStdString(somePaste()));
    } else if (choice < 65 && find("Form1.Command5").isEnabled()) {
      click(random.oneIn(3) && find("Form1.Command8").isEnabled() ? "Form1.Command8"
                                                                  : "Form1.Command5");
    } else {
      return clickAnyButton();
    }
    return {};
  }

  // Checks that the open bank's puzzles changed only as the last action asked.
  void account(const QString& clicked, std::optional<int> current) {
    const Library& library = window.session().library;
    const std::vector<std::string> now = givensOf(library.working());
    // The bank is the one open after the action, so a change of bank is checked against the new
    // bank's own list.
    std::vector<std::string>& known = expected[library.bank()];
    // A refused save leaves the size as it was, and the lists must then be equal. An accepted one
    // may add a single puzzle, at the end.
    if ((clicked == "Form1.Command1" || clicked == "Form1.Command9") && now.size() > known.size()) {
      known.push_back(now.back());
    } else if (clicked == "Form3.Command1") {
      // The index was taken before the click, because by now the mark has moved to a neighbour.
      known.erase(known.begin() + current.value());
    }
    ASSERT_EQ(now, known) << clicked.toStdString();
    expectSolutionsFit(library.working());
  }

  tools::Random random;
  // Keyed by the address of an element of kBanks; holds the givens that each bank should have now.
  std::map<const Bank*, std::vector<std::string>> expected;

 private:
  QString clickAnyButton() {
    std::vector<QString> paths;
    // The search descends into the forms that belong to the window, so buttons of dialogs left
    // open are drawn as well. Form1.Command4 is left out because it closes the window and would
    // end the run.
    for (QAbstractButton* button : window.findChildren<QAbstractButton*>()) {
      const QString path = button->window()->objectName() + "." + button->objectName();
      if (button->isVisible() && button->isEnabled() && path != "Form1.Command4")
        paths.push_back(path);
    }
    const QString path = paths[random.below(paths.size())];
    click(path);
    return path;
  }

  std::string somePaste() {
    // Starts from 81 digits, which the next lines may spoil: a changed digit can contradict the
    // rest, a run of 40 zeros can leave too few givens, and the inserted text breaks the length.
    // The run starts at 39 at the latest, so it ends within the 81.
    std::string text = toText(tools::randomPuzzle(random));
    if (random.oneIn(3)) text[random.below(81)] = static_cast<char>('0' + random.below(10));
    if (random.oneIn(8)) text.replace(random.below(40), 40, 40, '0');
    if (random.oneIn(8)) text.insert(random.below(81), "数\n");
    return text;
  }

  void pokeBrowser() {
    // Without a modal dialog the cast yields null, and the tick does nothing.
    auto* browser = qobject_cast<QDialog*>(QApplication::activeModalWidget());
    if (!browser) return;
    QTableView& view = *browser->findChild<QTableView*>();
    const QAbstractItemModel& model = *view.model();
    if (model.rowCount() > 0) {
      view.setCurrentIndex(
          model.index(random.below(model.rowCount()), random.below(model.columnCount())));
      if (random.oneIn(2)) QTest::keyClick(&view, Qt::Key_F2);
      // An editor exists only if F2 opened one. What is typed is not confirmed, so the browser may
      // close over an unfinished edit.
      if (QWidget* editor = view.indexWidget(view.currentIndex())) {
        QTest::keyClicks(editor, QString::number(random.below(random.oneIn(2) ? 3 : 8000)));
      }
    }
    // Must be reached on every path with a browser open, as the click that opened it is still
    // waiting.
    browser->done(random.below(2));
  }

  QTimer browserTimer;
};

TEST_P(Monkey, LosesNoPuzzleAndAlwaysHasAWayOn) {
  const Session& session = window.session();
  for (int event = 0; event < 1000 * abuseFactor() && !HasFailure(); ++event) {
    SCOPED_TRACE(event);
    // Bank, index and mode are read before act(), which may change all three.
    const Bank* bank = session.library.bank();
    const std::optional<int> current = session.library.working().currentIndex();
    const bool modifying = session.editor.mode() == GridEditor::Mode::kModification;
    const QString clicked = act();
    // Dialogs left open can hold the focus, so every sixteenth event gives it back to the main
    // window.
    if (event % 16 == 0) focusWindow();
    if (modifying) {
      // If the action changed the bank, the edited givens are already back in the old bank's
      // tables; otherwise they are still in the working copies.
      const Collection edited =
          bank == session.library.bank() ? data.working() : data.stored(*bank);
      // While givens are modified, the marked puzzle may change to anything, so the model adopts
      // it. After a deletion that index belongs to another puzzle or to none.
      if (clicked != "Form3.Command1") expected[bank][*current] = givensOf(edited).at(*current);
    }
    account(clicked, current);
    EXPECT_TRUE(std::ranges::any_of(std::array{5, 7, 10, 11, 16}, [&](int number) {
      return find(QString("Form1.Command%1").arg(number)).isEnabled();
    }));
  }
  for (const Bank& bank : kBanks) {
    // The open bank's latest state is in the working copies, which reach its own tables only when
    // another bank is opened.
    const Collection stored = &bank == session.library.bank() ? data.working() : data.stored(bank);
    EXPECT_EQ(givensOf(stored), expected[&bank]);
    expectSolutionsFit(stored);
  }
}

// Range leaves out its end, so the seeds are 1 to 4.
INSTANTIATE_TEST_SUITE_P(Seeds, Monkey, testing::Range(1, 5));

}  // namespace
}  // namespace qelvani::test
