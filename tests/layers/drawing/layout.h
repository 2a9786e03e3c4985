#pragma once
#include "model/term.h"
