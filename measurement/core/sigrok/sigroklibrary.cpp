/*
 * Holds the libsigrok context and answers which drivers give readings and which devices they find.
 * Everything starts at sigrokContext(), which creates the context on demand; the driver list comes
 * from it, and a driver has to be initialised before it can scan. readingDrivers() asks the
 * drivers about their classes and options without a device, while findDevices() really searches.
 * The device instances found belong to libsigrok and become invalid when the context ends with the
 * application object.
 */
#include "measurement/core/sigrok/sigroklibrary.h"

#include <libsigrok/libsigrok.h>

#include <QCoreApplication>
#include <QtGlobal>

#include <algorithm>

namespace {

// Null until the first successful sigrokContext() and again after endSigrok(); there is no lock
// around it.
sr_context *context = nullptr;

void endSigrok()
{
    if (context) {
        sr_exit(context);
        context = nullptr;
    }
}

// The device classes a driver names for itself (asked without a device).
QList<quint32> deviceClasses(const sr_dev_driver *driver)
{
    QList<quint32> classes;
    // The array belongs to the caller, and null means the driver named nothing, which leaves the
    // class list empty.
    GArray *options = sr_dev_options(driver, nullptr, nullptr);
    if (!options)
        return classes;
    for (guint i = 0; i < options->len; ++i)
        classes << g_array_index(options, uint32_t, i);
    // TRUE frees the elements along with the array; the classes have been copied out by then.
    g_array_free(options, TRUE);
    return classes;
}

bool scansSerialPorts(const sr_dev_driver *driver)
{
    // Scan options are what a driver accepts for a search; SR_CONF_SERIALCOMM among them marks a
    // driver that talks over a serial port.
    GArray *options = sr_driver_scan_options_list(driver);
    if (!options)
        return false;
    bool serial = false;
    for (guint i = 0; i < options->len; ++i)
        serial = serial || g_array_index(options, uint32_t, i) == SR_CONF_SERIALCOMM;
    g_array_free(options, TRUE);
    return serial;
}

sr_dev_driver *driverNamed(const QString &name)
{
    // The list ends with a null pointer. The context must exist here, which findDevices() checks
    // before it calls.
    sr_dev_driver **drivers = sr_driver_list(sigrokContext());
    for (int i = 0; drivers && drivers[i]; ++i)
        if (QString::fromUtf8(drivers[i]->name) == name)
            return drivers[i];
    return nullptr;
}

QString text(const char *s)
{
    return s ? QString::fromUtf8(s).trimmed() : QString();
}

QString describe(const sr_dev_inst *device)
{
    // Empty parts are left out, so a device without a version gets no stray blank: vendor "A",
    // model "B" and connection "C" give "A B an C".
    QStringList parts;
    for (const char *part : {sr_dev_inst_vendor_get(device), sr_dev_inst_model_get(device),
                             sr_dev_inst_version_get(device)}) {
        const QString t = text(part);
        if (!t.isEmpty())
            parts << t;
    }
    QString description = parts.join(QLatin1Char(' '));
    const QString where = text(sr_dev_inst_connid_get(device));
    if (!where.isEmpty())
        description += QStringLiteral(" an ") + where;
    return description;
}

} // namespace

sr_context *sigrokContext()
{
    if (context)
        return context;
    bool ok = false;
    const int level = qEnvironmentVariableIntValue("LUMETRA_SIGROK_LOGLEVEL", &ok);
    // A level of 9 is bounded to 5; an unset or non-numeric variable leaves ok false and gives
    // SR_LOG_ERR.
    sr_log_loglevel_set(ok ? qBound(int(SR_LOG_NONE), level, int(SR_LOG_SPEW)) : int(SR_LOG_ERR));
    if (sr_init(&context) != SR_OK) {
        // A failed start leaves null behind, so the next call tries again.
        context = nullptr;
        return nullptr;
    }
    // Registered after a successful sr_init; Qt runs the routine when the application object is
    // destroyed.
    qAddPostRoutine(endSigrok);
    return context;
}

bool deliversReadings(const QList<quint32> &deviceClasses)
{
    static const QList<quint32> readingClasses = {
        SR_CONF_MULTIMETER, SR_CONF_DEMO_DEV, SR_CONF_SOUNDLEVELMETER, SR_CONF_THERMOMETER,
        SR_CONF_HYGROMETER, SR_CONF_ENERGYMETER, SR_CONF_POWER_SUPPLY, SR_CONF_LCRMETER,
        SR_CONF_ELECTRONIC_LOAD, SR_CONF_SCALE, SR_CONF_POWERMETER,
    };
    // One matching class is enough, even if the driver names others that deliver no readings.
    return std::any_of(deviceClasses.begin(), deviceClasses.end(),
                       [](quint32 c) { return readingClasses.contains(c); });
}

QList<SigrokDriver> readingDrivers()
{
    QList<SigrokDriver> result;
    sr_context *ctx = sigrokContext();
    if (!ctx)
        return result;
    sr_dev_driver **drivers = sr_driver_list(ctx);
    for (int i = 0; drivers && drivers[i]; ++i) {
        if (!deliversReadings(deviceClasses(drivers[i])))
            continue;
        SigrokDriver d;
        d.name = text(drivers[i]->name);
        d.longName = text(drivers[i]->longname);
        d.serial = scansSerialPorts(drivers[i]);
        result << d;
    }
    // Sorted for display by the rules of the user's locale, so the order may differ between
    // systems.
    std::sort(result.begin(), result.end(), [](const SigrokDriver &a, const SigrokDriver &b) {
        return QString::localeAwareCompare(a.longName, b.longName) < 0;
    });
    return result;
}

QList<SigrokDevice> findDevices(const QString &driverName, const QString &connection,
                                QString *error)
{
    QList<SigrokDevice> found;
    // A missing context and an unknown driver name end in the same message.
    sr_dev_driver *driver = sigrokContext() ? driverNamed(driverName) : nullptr;
    if (!driver) {
        *error = QStringLiteral("Den Treiber '%1' gibt es nicht.").arg(driverName);
        return found;
    }
    // A driver must be initialised to search, once: each initialisation
    // allocates a new driver context and drops the old one.
    const int init = driver->context ? SR_OK : sr_driver_init(sigrokContext(), driver);
    if (init != SR_OK) {
        *error = QStringLiteral("Der Treiber '%1' lässt sich nicht starten (%2).")
                     .arg(text(driver->longname), text(sr_strerror(init)));
        return found;
    }
    GSList *options = nullptr;
    sr_config conn{};
    const QByteArray connText = connection.trimmed().toUtf8();
    if (!connText.isEmpty()) {
        conn.key = SR_CONF_CONN;
        // A new GVariant has a floating reference; sinking it makes this function the owner until
        // the unref after the scan.
        conn.data = g_variant_ref_sink(g_variant_new_string(connText.constData()));
        // The list holds the address of the local conn, which therefore has to live until the scan
        // has returned.
        options = g_slist_append(options, &conn);
    }
    GSList *devices = sr_driver_scan(driver, options);
    for (GSList *l = devices; l; l = l->next) {
        auto *instance = static_cast<sr_dev_inst *>(l->data);
        SigrokDevice d;
        d.instance = instance;
        d.driverName = driverName;
        d.driverLongName = text(driver->longname);
        d.connection = connection.trimmed();
        d.description = describe(instance);
        // Some text is needed to show the device, so the driver's long name stands in for an empty
        // description.
        if (d.description.isEmpty())
            d.description = d.driverLongName;
        found << d;
    }
    // Frees the list nodes only; the instances stay with the driver, and the result keeps pointers
    // to them.
    g_slist_free(devices);
    g_slist_free(options);
    if (conn.data)
        g_variant_unref(conn.data);
    return found;
}
