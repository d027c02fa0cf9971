// The resets of the other subsystems when the plot has emptied the store.
#include "app/gui/mywidget.h"

#include "app/core/placement.h"
#include "evaluation/gui/evaluationcontroller.h"
#include "files/gui/filescontroller.h"
#include "measurement/gui/measurementcontroller.h"
#include "transform/gui/transformcontroller.h"

#include <QPushButton>

void MyWidget::resetSubsystems()
{
    // This repeats the rectangle given to the button in myWidgetClass::setupUi, so the two must
    // change together. The geometry is set only when it differs from the converted one, so a reset
    // leaves a button already in place untouched.
    const QRect largeDisplayButton = movedShrunk(layout, QRect(811, 508, 140, 26));
    if (ui.pB_grossanzeige->geometry() != largeDisplayButton)
        ui.pB_grossanzeige->setGeometry(largeDisplayButton);
    filesController->storeCleared();
    evaluationController->storeCleared();
    transformController->reset();
    measurementController->resetMeasurementState();
}
