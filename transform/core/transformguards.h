// Whether a value transformation may act on the curves there are: one
// refusal function per command. The window shows the message that belongs
// to the reason; `Ignored` refuses without a message.
#pragma once

namespace transform {

enum class Refusal {
    None,
    Ignored,         // nothing to do: no message
    SeveralCurves,   // the command works on one curve (or a two-channel series) only
};

// "Messwerte umrechnen" and its input dialog: one curve only.
Refusal conversionRefusal(int curveCount);
// "X-Werte in ml-Werte umrechnen": one curve or a two-channel series.
Refusal timeToVolumeRefusal(int curveCount, bool twoChannel);
// "ursprüngliche Messwerte": several curves other than a two-channel
// series are left as they are, without a message.
Refusal restoreRefusal(int curveCount, bool twoChannel);
// "Messwert löschen": the last two values stay; one curve or a two-channel series.
Refusal deleteValueRefusal(int valueCount, int curveCount, bool twoChannel);
// A double-click on row `row` of the value list (`rowCount` value rows).
Refusal listDeleteRefusal(int row, int rowCount, int valueCount, int curveCount);
// "Messwertbereich löschen": one curve only.
Refusal rangeDialogRefusal(int curveCount);
// The range dialog's "Ok": the store may have changed since it opened.
Refusal rangeDeletionRefusal(bool storeEmpty, int curveCount, bool rightAxis);

} // namespace transform
