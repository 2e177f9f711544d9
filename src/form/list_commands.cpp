/*
 * Opens the technique list in the table browser, either in working order or whole. The user's
 * changes go to a ListEdit, and its result replaces the session's list once the browser closes.
 */
#include "form/commands.h"
#include "teaching/list_editing.h"
#include "teaching/list_layout.h"

namespace qelvani::commands {
namespace {

void editList(Session& session, ListEdit::Scope scope, std::string title) {
  session.display.message.visible = false;
  ListEdit edit(session.techniques(), scope);
  Sheet sheet{.title = std::move(title),
              .headings = {"序", "技巧级别", "技巧名", "英文名", "关", "用", "页数", "解题数",
                           "难度", "原文件名", "原文件网址"},
              .rowCount = edit.shownCount()};
  // Headings double as field names of techniqueLayout, so the two must match. The callbacks hold
  // references to locals, good only while browse runs.
  sheet.text = [&](int row, int column) {
    return techniqueLayout()[sheet.headings[column]].get(edit.shown(row));
  };
  sheet.edit = [&](int row, int column, const std::string& text) -> std::optional<std::string> {
    if (techniqueLayout()[sheet.headings[column]].edit(edit.shown(row), text)) return std::nullopt;
    return kDoesNotFit;
  };
  session.host.browse(sheet);
  session.techniques() = std::move(edit).finish();
}

}  // namespace

void orderTechniques(Session& session) {
  editList(session, ListEdit::Scope::kWorkingOrder, "解题技巧");
}

void chooseTechniques(Session& session) {
  editList(session, ListEdit::Scope::kWholeList, "选择技巧");
}

}  // namespace qelvani::commands
