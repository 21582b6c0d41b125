#include "tests/support/EngineFixture.h"
