// A device found through libsigrok as a reading source: its session runs
// in a thread of its own, each analog packet of its first analog channel
// becomes a reading on the thread of the source. The session is stopped
// and freed by stop(), at the latest when the source is destroyed.
#pragma once

#include "measurement/core/readingsource.h"
#include "measurement/core/sigrok/sigroklibrary.h"

#include <QElapsedTimer>
#include <QMutex>

class QThread;
struct sr_datafeed_packet;
struct sr_session;

class SigrokReadingSource : public ReadingSource
{
    Q_OBJECT

public:
    explicit SigrokReadingSource(const SigrokDevice &device, QObject *parent = nullptr);
    ~SigrokReadingSource() override;

    bool start(QString *error) override;
    void stop() override;
    bool isActive() const override { return active; }
    QString name() const override;
    QString connection() const override;
    QString summary() const override;
    const SigrokDevice &device() const { return dev; }

    // Devices that report faster than this are thinned out: a reading
    // display and a calibration need no more than ten readings a second.
    static constexpr int minReadingGapMs = 90;
    // Devices with a sample rate (the demo driver) are slowed down to this.
    static constexpr quint64 sampleRateHz = 10;

private:
    static void packetArrived(const struct sr_dev_inst *instance,
                              const sr_datafeed_packet *packet, void *self);
    // The session thread: starts the session and runs it until it stops.
    void runSession();
    // After the session thread has ended by itself.
    void sessionEnded();
    // Frees the session and closes the device.
    void release();

    SigrokDevice dev;
    sr_session *session = nullptr;
    QThread *thread = nullptr;
    bool active = false;
    bool deviceOpen = false;

    // Shared with the session thread.
    QMutex mutex;
    bool stopRequested = false;
    bool sessionStarted = false;
    int startResult = 0;

    QElapsedTimer sinceReading;   // session thread only
};
