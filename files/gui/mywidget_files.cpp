// Opening, import preview, saving and bitmap export.
#include "app/gui/mywidget.h"

void MyWidget::pB_einlesenClicked()
{
}

void MyWidget::open_file()
{
}

void MyWidget::tabelle_dateivorschau_clicked(int row, int column)
{
    // Q_UNUSED only keeps the compiler from warning about a named parameter that the body does not
    // read; once the row or column is used, its line can go.
    Q_UNUSED(row);
    Q_UNUSED(column);
}

void MyWidget::infos_speichern()
{
}

void MyWidget::Infos_Messreihe()
{
}

void MyWidget::Bitmap()
{
}


void MyWidget::resetFilesState()
{
}

void MyWidget::bitmapMousePress(QMouseEvent *event)
{
    Q_UNUSED(event);
}

void MyWidget::bitmapMouseMove(QMouseEvent *event)
{
    Q_UNUSED(event);
}

void MyWidget::bitmapMouseRelease(QMouseEvent *event)
{
    Q_UNUSED(event);
}
