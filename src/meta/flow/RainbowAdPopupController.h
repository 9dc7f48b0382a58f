// The rainbow advert's popup lives with the free-life one.
#pragma once
#include "meta/flow/AdOfferPopups.h"
