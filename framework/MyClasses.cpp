#include "framework/MyClasses.h"
