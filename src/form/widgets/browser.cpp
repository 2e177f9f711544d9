/*
 * Shows a sheet as an editable table in a modal dialog and reports the cursor's row. The model
 * reads cells from the sheet on demand and hands edits back to it, with a refusal going to the
 * status label; the view decides which keys and clicks edit and which ones close. runBrowser()
 * builds these on its stack, and after the dialog's loop ends it commits an edit still open before
 * it reads the row.
 */
#include "form/widgets/browser.h"

#include <QAbstractTableModel>
#include <QBoxLayout>
#include <QDialog>
#include <QHeaderView>
#include <QKeyEvent>
#include <QTableView>

#include "form/widgets/dialogs.h"

namespace qelvani {
namespace {

constexpr int kColumnPadding = 10;
constexpr char kUsage[] = "双击一行或按回车键确定；选中一格后直接键入或按 F2 可以修改。";

class SheetModel : public QAbstractTableModel {
 public:
  SheetModel(const Sheet& sheet, Label& status) : sheet_(sheet), status_(status) {}

  int rowCount(const QModelIndex& parent) const override {
    return parent.isValid() ? 0 : sheet_.rowCount;
  }
  int columnCount(const QModelIndex& /*parent*/) const override { return sheet_.headings.size(); }
  Qt::ItemFlags flags(const QModelIndex& index) const override {
    return QAbstractTableModel::flags(index) | Qt::ItemIsEditable;
  }
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole) return {};
    return toQt(sheet_.headings[section]);
  }
  QVariant data(const QModelIndex& index, int role) const override {
    if (role != Qt::DisplayRole && role != Qt::EditRole) return {};
    return toQt(sheet_.text(index.row(), index.column()));
  }
  bool setData(const QModelIndex& index, const QVariant& value, int role) override {
    // Leaving an editor without a change counts as success and does not reach the sheet's edit
    // function.
    if (value == data(index, role)) return true;
    const std::optional<std::string> refusal =
        sheet_.edit(index.row(), index.column(), value.toString().toStdString());
    status_.display(refusal.value_or(kUsage));
    status_.setInk(refusal ? kRed : kMutedColour);
    // Sent after a refusal too, so that the view reads the cell again from the sheet.
    emit dataChanged(index, index);
    return !refusal;
  }

 private:
  const Sheet& sheet_;
  Label& status_;
};

class SheetView : public QTableView {
 public:
  SheetView(QDialog& dialog, SheetModel& model) : QTableView(&dialog), dialog_(dialog) {
    setModel(&model);
    setSelectionBehavior(SelectRows);
    setSelectionMode(SingleSelection);
    // Double click is left out, since it closes the dialog with the row chosen.
    setEditTriggers(AnyKeyPressed | EditKeyPressed | SelectedClicked);
    setAlternatingRowColors(true);
    setWordWrap(false);
    setStyleSheet("QTableView::item:focus { background: #ffe9a8; color: black; }");
    verticalHeader()->hide();
    verticalHeader()->setDefaultSectionSize(26);
    horizontalHeader()->setStretchLastSection(true);
    horizontalHeader()->setHighlightSections(false);
    resizeColumnsToContents();
    for (int column = 0; column < model.columnCount({}); ++column) {
      setColumnWidth(column, columnWidth(column) + kColumnPadding);
    }
    connect(this, &QTableView::doubleClicked, &dialog, &QDialog::accept);
  }

  // What is being typed counts when the browser is closed.
  void finishEditing() {
    if (QWidget* editor = state() == EditingState ? indexWidget(currentIndex()) : nullptr) {
      commitData(editor);
    }
  }

 protected:
  void keyPressEvent(QKeyEvent* event) override {
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (!enter) return QTableView::keyPressEvent(event);
    // Enter that ends typing must not close the dialog as well, so it is dropped here while an
    // editor is open.
    if (state() != EditingState) dialog_.accept();
  }

 private:
  QDialog& dialog_;
};

}  // namespace

int runBrowser(QWidget* parent, const Sheet& sheet) {
  // Over any dialog that was left open, since those cannot be closed meanwhile.
  QDialog dialog(parent, Qt::Dialog | Qt::WindowStaysOnTopHint);
  dialog.setObjectName("Browser");
  dialog.setWindowTitle(toQt(sheet.title));
  dialog.resize(1110, 620);

  auto* status = new Label(&dialog, "Status", 13, kMutedColour, kUsage);
  SheetModel model(sheet, *status);
  // Declared after the dialog, and so destroyed before it. A view that was still there when its
  // parent went would be deleted by the parent, though it is on the stack.
  SheetView view(dialog, model);
  QPushButton* done = newButton(&dialog, 1, "确  定");
  done->setStyleSheet(buttonStyleSheet());
  done->setMinimumWidth(88);
  QObject::connect(done, &QPushButton::clicked, &dialog, &QDialog::accept);

  auto* column = new QVBoxLayout(&dialog);
  auto* footer = new QHBoxLayout;
  footer->addWidget(status, 1);
  footer->addWidget(done);
  column->addWidget(&view);
  column->addLayout(footer);

  centreOnScreen(dialog);
  view.setCurrentIndex(model.index(sheet.startRow, 0));
  view.setFocus();
  // Queued to run once exec() is processing events and the table has been laid out; centring at
  // once would use the size from before the layout.
  QMetaObject::invokeMethod(
      &view, [&] { view.scrollTo(view.currentIndex(), QTableView::PositionAtCenter); },
      Qt::QueuedConnection);
  dialog.exec();
  view.finishEditing();
  // The dialog's result is not looked at: Escape returns the cursor's row just as Enter does. With
  // no current cell, as in an empty sheet, the row is -1.
  return view.currentIndex().row();
}

}  // namespace qelvani
