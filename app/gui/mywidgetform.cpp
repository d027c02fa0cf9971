/*
 * Builds the widgets of the main window in code and stores a pointer to each in the members of
 * myWidgetClass. setupUi works through two helpers: make creates, names and places a widget, and
 * button adds a caption and an optional tip on top of that. Each widget gets its parent at
 * construction, so Qt shows, moves and deletes it with that parent. Positions are fixed pixels
 * without a layout, and no signals are connected here.
 */
#include "app/gui/mywidgetform.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMainWindow>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QTextEdit>

namespace {

// W needs a constructor that takes the parent alone. The position counts from the parent's top
// left corner, not from the window's.
template <typename W>
W *make(QWidget *parent, const char *name, int x, int y, int w, int h)
{
    auto *widget = new W(parent);
    widget->setObjectName(QString::fromLatin1(name));
    widget->setGeometry(x, y, w, h);
    return widget;
}

QPushButton *button(QWidget *parent, const char *name, const QRect &r, const QString &text,
                    const QString &tip = QString())
{
    auto *b = make<QPushButton>(parent, name, r.x(), r.y(), r.width(), r.height());
    b->setText(text);
    // The default tip is empty, and then the button is left without a tool tip.
    if (!tip.isEmpty())
        b->setToolTip(tip);
    return b;
}

} // namespace

void myWidgetClass::setupUi(QMainWindow *w)
{
    // A name the window already has is kept, so look-ups by that name still work.
    if (w->objectName().isEmpty())
        w->setObjectName(QStringLiteral("myWidgetClass"));
    // Qt replaces [*] with an asterisk while the window is marked as modified and removes it
    // otherwise. Without the placeholder setWindowModified could not show unsaved changes in the
    // title.
    w->setWindowTitle(QStringLiteral("LUMETRA: Messwerte erfassen, einlesen und auswerten[*]"));
    w->resize(980, 616);
    w->setBaseSize(980, 616);
    // Equal minimum and maximum sizes fix the window at 980 x 616. The widgets sit at absolute
    // positions and would not follow a change of size.
    w->setMinimumSize(980, 616);
    w->setMaximumSize(980, 616);
    // Starting from the window's present font keeps its family. The children inherit the 11 points
    // unless they set a size of their own, as the list does below.
    QFont font = w->font();
    font.setPointSize(11);
    w->setFont(font);

    listWidget = make<ValueList>(w, "listWidget", 14, 80, 166, 461);
    QFont listFont = listWidget->font();
    listFont.setPointSize(10);
    listWidget->setFont(listFont);

    pB_einlesen = button(w, "pB_einlesen", {315, 550, 120, 24}, QStringLiteral("Messwerte laden"),
                         QStringLiteral("eine gespeicherte Messwertdatei laden"));
    pB_zeichnen = button(w, "pB_zeichnen", {467, 550, 120, 24}, QStringLiteral("Kurve zeichnen"));
    pB_loeschen = button(w, "pB_loeschen", {626, 550, 120, 24}, QStringLiteral("Kurve löschen"),
                         QStringLiteral("eine Messkurve aus dem Programm entfernen"));
    pB_beenden = button(w, "pB_beenden", {775, 550, 157, 24}, QStringLiteral("Programm beenden"));

    label = make<QLabel>(w, "label", 26, 550, 141, 20);

    // The three radio buttons share the window as parent, so Qt lets only one of them be checked
    // at a time. None is checked here.
    rB_PunkteKurve = make<QRadioButton>(w, "rB_PunkteKurve", 370, 510, 140, 22);
    rB_PunkteKurve->setText(QStringLiteral("Punkte-Kurve"));
    rB_LinienKurve = make<QRadioButton>(w, "rB_LinienKurve", 501, 510, 110, 22);
    rB_LinienKurve->setText(QStringLiteral("Linien-Kurve"));
    rB_PunkteLinienKurve = make<QRadioButton>(w, "rB_PunkteLinienKurve", 630, 510, 160, 22);
    rB_PunkteLinienKurve->setText(QStringLiteral("Punkte-Linien-Kurve"));

    pB_messen = button(w, "pB_messen", {190, 550, 95, 24}, QStringLiteral("Messen"),
                       QStringLiteral("eine Messwertaufnahme aktivieren"));

    lE_Yaktuell = make<QLineEdit>(w, "lE_Yaktuell", 197, 369, 100, 27);
    lE_Xaktuell = make<QLineEdit>(w, "lE_Xaktuell", 197, 411, 100, 27);
    l_Yaktuell = make<QLabel>(w, "l_Yaktuell", 197, 353, 73, 18);
    l_Yaktuell->setText(QStringLiteral("Y-Wert:"));
    l_Xaktuell = make<QLabel>(w, "l_Xaktuell", 197, 396, 67, 18);
    l_Xaktuell->setText(QStringLiteral("X-Wert:"));

    // The line break splits the caption into two lines, which is why this button is 41 pixels high
    // and not 24.
    pB_rechteYachse = button(w, "pB_rechteYachse", {904, 409, 65, 41}, QStringLiteral("rechte\ny-Achse"));
    // MyWidget::resetSubsystems uses the same rectangle to put this button back; a change here has
    // to be made there too.
    pB_grossanzeige = button(w, "pB_grossanzeige", {811, 508, 140, 26}, QStringLiteral("Großanzeige"));

    slider_Yachse = make<QSlider>(w, "slider_Yachse", 945, 260, 18, 121);
    slider_Yachse->setOrientation(Qt::Vertical);
    slider_Yachse->setToolTip(QStringLiteral("Y-Achse skalieren"));
    slider_Xachse = make<QSlider>(w, "slider_Xachse", 820, 497, 121, 18);
    slider_Xachse->setOrientation(Qt::Horizontal);
    slider_Xachse->setToolTip(QStringLiteral("X-Achse skalieren"));

    // The measurement panel: its children are placed relative to the group box.
    mess_group_frame = make<QGroupBox>(w, "mess_group_frame", 210, 90, 731, 391);
    // As the parent of the panel's widgets, the group box moves and hides them together. A child
    // at 11, 48 appears at 221, 138 in the window, because the box itself starts at 210, 90.
    QWidget *g = mess_group_frame;
    l_wandlerdaten = make<QLabel>(g, "l_wandlerdaten", 11, 26, 200, 20);
    l_wandlerdaten->setText(QStringLiteral("Wandlerdaten:"));
    // 11 + 709 ends at 720, which leaves the same 11 pixels free on the right of the 731 wide box.
    // The right text field below ends there as well, at 380 + 340.
    lE_Wandler = make<QLineEdit>(g, "lE_Wandler", 11, 48, 709, 27);
    l_messparam = make<QLabel>(g, "l_messparam", 11, 86, 200, 20);
    l_messparam->setText(QStringLiteral("Messparameter:"));
    tE_param = make<QTextEdit>(g, "tE_param", 11, 108, 340, 116);
    l_messwerte = make<QLabel>(g, "l_messwerte", 380, 86, 200, 20);
    l_messwerte->setText(QStringLiteral("aktuelle Messwerte:"));
    tE_ADWwerte = make<QTextEdit>(g, "tE_ADWwerte", 380, 108, 340, 116);
    pB_messparam = button(g, "pB_messparam", {250, 286, 150, 31}, QStringLiteral("Messparameter"));
    pB_zeigeUSB = button(g, "pB_zeigeUSB", {11, 236, 206, 31}, QStringLiteral("Schnittstelle auswählen"));
    // The box gets no entries here; they have to be added before a port can be chosen.
    cB_portBox = make<QComboBox>(g, "cB_portBox", 250, 236, 150, 31);
    pB_openttyusb = button(g, "pB_openttyusb", {11, 286, 206, 31}, QStringLiteral("Schnittstelle öffnen"));
    pB_messstart = button(g, "pB_messstart", {526, 286, 140, 31}, QStringLiteral("Messung starten"));
    pB_secml = button(g, "pB_secml", {250, 336, 220, 31}, QStringLiteral("Umrechnung von Zeit in ml"));
    l_sendezeichen = make<QLabel>(g, "l_sendezeichen", 420, 241, 110, 22);
    l_sendezeichen->setText(QStringLiteral("Sendezeichen:"));
    lE_sendEdit_usb = make<QLineEdit>(g, "lE_sendEdit_usb", 535, 238, 60, 27);
}
