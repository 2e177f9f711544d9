#pragma once

#include <QWidget>

#include "form/host.h"

namespace qelvani {

// Shows the sheet in a modal table, and returns the row that the cursor stands on when it is
// closed.
int runBrowser(QWidget* parent, const Sheet& sheet);

}  // namespace qelvani
