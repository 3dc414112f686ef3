#pragma once
// The confirm dialog's kinds: one button, confirm and cancel, or an offer paid with an ad video (or
// with gold bars once no videos remain).
enum class EConfirmType { Single = 0, DoubleBtn = 1, DoubleBtnAd = 2 };
