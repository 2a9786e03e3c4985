#pragma once

#include "FMAIN/collection_window.h"
#include "FMULT/multiple_form.h"

// Makes the collection window for the editor the first time it switches
// to it; "&Single..." loads into that editor.
TCollectionWindowFactory MakeCollectionWindowFactory(TCollectionServices services);
