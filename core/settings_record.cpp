// The process-wide options record, all zero until the settings load.
#include "settings_record.h"

Settings settings;
