#pragma once
// A model header that reaches up into the drawing: the layer check refuses it.
#include "drawing/layout.h"
