#pragma once

// Every rule's named number, for code that names rules of several families.
#include "model/rule_number.h"
#include "rules/bang_blocks.h"
#include "rules/bang_boxes.h"
#include "rules/crosses.h"
#include "rules/forks_joins.h"
#include "rules/nested_bangs.h"
#include "rules/nu_omega.h"
#include "rules/rule_catalogue.h"
#include "rules/structural.h"
#include "rules/surround.h"
