// Built without libsigrok: no instruments of libsigrok are offered.
#include "measurement/gui/sigrokchoice.h"

bool sigrokInstrumentsOffered()
{
    return false;
}

void openSigrokChoice(MeasurementController &, MyMess *)
{
}
