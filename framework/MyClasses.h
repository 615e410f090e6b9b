#pragma once

// The framework core's namespace; every framework class lives in MyClasses (screens in MyClasses::UI).
namespace MyClasses {
}
