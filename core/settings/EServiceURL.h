#pragma once
// The server environments whose base addresses are settings.
enum class EServiceURL { OnLine = 0, Prepare = 1, Test = 2, Dalvo = 3 };
