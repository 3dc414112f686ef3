#pragma once
// The confirm dialog's kinds: one button, a confirm and a cancel button, or those two and an ad button.
enum class EConfirmType { Single = 0, DoubleBtn = 1, DoubleBtnAd = 2 };
