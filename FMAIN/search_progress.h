#pragma once

#include "proof_search.h"

class QWidget;
class TGrid;

// Runs the search on a thread of its own while a modal progress dialog
// shows the states seen and the depth, with Cancel. The dialog is modal so
// that nothing on this thread interns a text while the search reads them.
// Both terms must stay untouched until it returns.
TSearchResult SearchWithProgress(QWidget* owner, const TGrid& from, const TGrid& to, const TSearchLimits& limits);
