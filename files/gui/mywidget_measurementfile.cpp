// Reading and writing measurement files from the main window.
#include "app/gui/mywidget.h"

void MyWidget::speichereDatei(QString fileName)
{
    Q_UNUSED(fileName);
}

void MyWidget::readMeasurementFile(QIODevice &file, const QString &path)
{
    Q_UNUSED(file);
    Q_UNUSED(path);
}

void MyWidget::readValueLines(QTextStream &stream, bool twoChannelReload)
{
    Q_UNUSED(stream);
    Q_UNUSED(twoChannelReload);
}
