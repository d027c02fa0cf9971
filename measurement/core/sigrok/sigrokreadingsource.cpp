/*
 * Runs a libsigrok session in a worker thread and passes its readings to the thread of the source.
 * start() prepares device, session and callback, then launches runSession(); packetArrived() thins
 * and converts packets there and queues the readings back. The run ends either through stop(),
 * which waits for the thread, or by itself, which leads to sessionEnded() and the lost signal.
 * Both ways free the session after the thread is done. The mutex covers the flags that settle a
 * race between starting and stopping.
 */
#include "measurement/core/sigrok/sigrokreadingsource.h"

#include "measurement/core/sigrok/sigrokanalog.h"

#include <libsigrok/libsigrok.h>

#include <QMutexLocker>
#include <QThread>

namespace {

QString errorText(int code)
{
    return QString::fromUtf8(sr_strerror(code));
}

// Enables the first analog channel and disables every other channel (the
// demo device also has logic channels): only the one reading is wanted.
bool enableFirstAnalogChannel(sr_dev_inst *instance)
{
    sr_channel *chosen = nullptr;
    for (GSList *l = sr_dev_inst_channels_get(instance); l; l = l->next) {
        auto *channel = static_cast<sr_channel *>(l->data);
        if (!chosen && channel->type == SR_CHANNEL_ANALOG)
            chosen = channel;
    }
    if (!chosen)
        return false;
    for (GSList *l = sr_dev_inst_channels_get(instance); l; l = l->next) {
        auto *channel = static_cast<sr_channel *>(l->data);
        // Setting all channels, not just the chosen one, also clears what an earlier use left
        // enabled.
        sr_dev_channel_enable(channel, channel == chosen);
    }
    return true;
}

} // namespace

SigrokReadingSource::SigrokReadingSource(const SigrokDevice &device, QObject *parent)
    : ReadingSource(parent), dev(device)
{
}

SigrokReadingSource::~SigrokReadingSource()
{
    // The thread works with members of this object, so it has to be over before they are
    // destroyed.
    stop();
}

QString SigrokReadingSource::name() const
{
    return dev.description;
}

QString SigrokReadingSource::connection() const
{
    return dev.connection.isEmpty() ? dev.driverLongName : dev.connection;
}

QString SigrokReadingSource::summary() const
{
    QString s = QStringLiteral("sigrok: ") + dev.description;
    // Avoids naming the driver twice when the description already begins with its long name, as it
    // does when it was taken from there.
    if (!dev.description.startsWith(dev.driverLongName))
        s += QStringLiteral(" (") + dev.driverLongName + QLatin1Char(')');
    return s;
}

bool SigrokReadingSource::start(QString *error)
{
    if (active)
        return true;
    if (!dev.instance || !sigrokContext()) {
        *error = QStringLiteral("libsigrok steht nicht zur Verfügung");
        return false;
    }
    if (!enableFirstAnalogChannel(dev.instance)) {
        *error = QStringLiteral("das Gerät liefert keine Messwerte");
        return false;
    }
    const int opened = sr_dev_open(dev.instance);
    if (opened != SR_OK) {
        *error = errorText(opened);
        return false;
    }
    // From here on a failure has to go through release(), which closes the device by this flag.
    deviceOpen = true;
    if (sr_dev_config_capabilities_list(dev.instance, nullptr, SR_CONF_SAMPLERATE) & SR_CONF_SET) {
        // Refused rates are no failure: the readings are thinned out anyway.
        sr_config_set(dev.instance, nullptr, SR_CONF_SAMPLERATE, g_variant_new_uint64(sampleRateHz));
    }

    // The steps depend on one another: the first failure skips the rest and keeps its code for the
    // message.
    int result = sr_session_new(sigrokContext(), &session);
    if (result == SR_OK)
        result = sr_session_dev_add(session, dev.instance);
    if (result == SR_OK)
        result = sr_session_datafeed_callback_add(session, &SigrokReadingSource::packetArrived, this);
    if (result != SR_OK) {
        *error = errorText(result);
        release();
        return false;
    }

    {
        // Clears what the previous run left, above all an old start error that sessionEnded()
        // would otherwise report again.
        QMutexLocker lock(&mutex);
        stopRequested = false;
        sessionStarted = false;
        startResult = SR_OK;
    }
    thread = QThread::create([this]() { runSession(); });
    thread->setObjectName(QStringLiteral("sigrok session"));
    // The signal is emitted from the worker thread, so the slot is queued and runs in the thread
    // of the source.
    connect(thread, &QThread::finished, this, &SigrokReadingSource::sessionEnded);
    active = true;
    thread->start();
    return true;
}

void SigrokReadingSource::runSession()
{
    // The session's event sources live in a main context of this thread,
    // owned by it from before the start to after the run: a stop from the
    // controller's thread is then always queued into this loop.
    GMainContext *loopContext = g_main_context_new();
    g_main_context_push_thread_default(loopContext);
    g_main_context_acquire(loopContext);
    bool started = false;
    {
        QMutexLocker lock(&mutex);
        // Checked and started under one lock: a stop() that comes first prevents the start, and
        // one that comes later finds sessionStarted set.
        if (!stopRequested) {
            // Makes the first reading of a new run pass, whatever time the last one came.
            sinceReading.invalidate();
            startResult = sr_session_start(session);
            sessionStarted = started = startResult == SR_OK;
        }
    }
    // Blocks until the session ends, so it must run without the mutex, which stop() needs to end
    // it.
    if (started)
        sr_session_run(session);
    g_main_context_release(loopContext);
    g_main_context_pop_thread_default(loopContext);
    g_main_context_unref(loopContext);
}

void SigrokReadingSource::packetArrived(const sr_dev_inst *, const sr_datafeed_packet *packet,
                                        void *self)
{
    if (!packet || packet->type != SR_DF_ANALOG || !packet->payload)
        return;
    auto *source = static_cast<SigrokReadingSource *>(self);
    // With a gap of 90 ms and a reading taken at 0 ms, a packet at 50 ms is dropped before
    // decoding and one at 100 ms passes.
    if (source->sinceReading.isValid() && source->sinceReading.elapsed() < minReadingGapMs)
        return;
    const InstrumentReading reading =
        readingFromAnalog(*static_cast<const sr_datafeed_analog *>(packet->payload));
    if (reading.kind == FrameReading::Kind::Nothing)
        return;
    // The gap is counted from the last usable reading; a blank one returned above and does not
    // delay the next.
    source->sinceReading.start();
    // Handed to the source's own thread; a reading still queued when the
    // source has stopped is dropped there.
    QMetaObject::invokeMethod(
        source,
        [source, reading]() {
            if (source->active)
                emit source->readingArrived(reading);
        },
        Qt::QueuedConnection);
}

void SigrokReadingSource::stop()
{
    if (thread) {
        // Cut before the session is told to stop, so that the end brought about here is not
        // reported as a lost device.
        disconnect(thread, &QThread::finished, this, &SigrokReadingSource::sessionEnded);
        {
            QMutexLocker lock(&mutex);
            stopRequested = true;
            if (sessionStarted)
                sr_session_stop(session);
        }
        // Waits outside the lock, because runSession() may still need the mutex to see
        // stopRequested; holding it here would block both threads.
        thread->wait();
        delete thread;
        thread = nullptr;
    }
    active = false;
    // Comes after the wait, since the session thread uses the session until it returns. Without a
    // thread this still cleans up.
    release();
}

void SigrokReadingSource::sessionEnded()
{
    int result = SR_OK;
    {
        QMutexLocker lock(&mutex);
        result = startResult;
    }
    if (thread) {
        // The finished signal comes shortly before the thread has really ended, so this waits for
        // the rest.
        thread->wait();
        thread->deleteLater();
        thread = nullptr;
    }
    active = false;
    // Everything is released before the signal, so a slot connected to lost finds the source
    // inactive and can start it again.
    release();
    emit lost(result != SR_OK
                  ? QStringLiteral("die Messung ließ sich nicht starten: %1").arg(errorText(result))
                  : QStringLiteral("das Gerät liefert keine Daten mehr"));
}

void SigrokReadingSource::release()
{
    // The session goes before the device it uses is closed. Resetting pointer and flag makes a
    // second call do nothing, which stop() relies on after sessionEnded().
    if (session) {
        sr_session_destroy(session);
        session = nullptr;
    }
    if (deviceOpen) {
        sr_dev_close(dev.instance);
        deviceOpen = false;
    }
}
