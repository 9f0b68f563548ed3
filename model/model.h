#pragma once

// The game model: items and skills held by units, units with their effective levels and
// texts, buildings, regions and battle locations, and the study and combat-spell rules.
#include "model/item.h"
#include "model/object.h"
#include "model/skill.h"
#include "model/study.h"
#include "model/unit.h"
#include "model/unit_design.h"
