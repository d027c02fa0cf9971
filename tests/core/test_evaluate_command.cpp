// The evaluation on the command line: the real program is started without
// a display and its JSON object or its one-line reason is checked.
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QtTest>

#include <cmath>

// Starts the built program as a separate process and checks what a caller on the command line
// sees. Both tests go through run, which prepares an environment without a display, waits for the
// end and returns exit status, output and error text. A successful evaluation has status 0, one
// line of JSON on the output and no error text; a refusal has status 1, no output and one line
// with the reason. The input curves are fixture files with known results.
class TestEvaluateCommand : public QObject
{
    Q_OBJECT

private slots:
    void evaluates_data();
    void evaluates();
    void refuses_data();
    void refuses();

private:
    // The status starts at -1, a value neither test accepts, so a run that did not end properly
    // cannot pass as a success or as a refusal.
    struct Run {
        int status = -1;
        QByteArray out, err;
    };
    static Run run(const QStringList &arguments);
};

TestEvaluateCommand::Run TestEvaluateCommand::run(const QStringList &arguments)
{
    QProcess p;
    // No display at all: a window or a QGuiApplication would abort on xcb.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove(QStringLiteral("DISPLAY"));
    env.remove(QStringLiteral("WAYLAND_DISPLAY"));
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    // The acid and base tables for the best match come from the working directory.
    p.setProcessEnvironment(env);
    p.setWorkingDirectory(QStringLiteral(APP_DATA_DIR));
    // The arguments go over as a list without a shell, so a fixture path with spaces stays one
    // argument.
    p.start(QStringLiteral(LUMETRA_PROGRAM), arguments);
    Run r;
    // False when the program could not be started or is still running after 60 seconds. The
    // default Run is returned then, and the QProcess destructor ends a process that is still
    // running.
    if (!p.waitForFinished(60000))
        return r;
    // After a crash exitCode has no meaning, so it is replaced by -1.
    r.status = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    r.out = p.readAllStandardOutput();
    r.err = p.readAllStandardError();
    return r;
}

// TEST_DATA_DIR is a string literal set by the build and joined to the folder name at compile
// time; name has to be Latin-1.
static QString fixture(const char *name)
{
    return QStringLiteral(TEST_DATA_DIR "/evaluation/") + QLatin1String(name);
}

void TestEvaluateCommand::evaluates_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<double>("concentration");
    QTest::addColumn<double>("pK");
    QTest::addColumn<QString>("match");
    // At the equivalence point both amounts are equal: 10 ml of 0.1 mol/l titrator for a 10 ml
    // sample give 0.1 * 10 / 10 = 0.1 mol/l. The last row has a 20 ml sample and so half of that,
    // 0.05.
    QTest::newRow("acetic acid") << QStringList{"--evaluate", "titration", fixture("essigsaeure_naoh.mwx"),
                                                "--sample-volume", "10", "--titrator-concentration", "0.1"}
                                 << 0.1 << 4.76 << "Essigsäure";
    // Options in any order, a decimal comma, the steps given.
    QTest::newRow("ammonia, a base") << QStringList{"--base", "--titrator-concentration", "0,1", "--steps", "1",
                                                    "--evaluate", "titration", fixture("ammoniak_hcl.mwx"),
                                                    "--sample-volume", "10"}
                                     << 0.1 << 4.75 << "Ammoniak";
    // Another sample volume scales the concentration, not the volumes; the
    // dilution then no longer matches the curve, so pK and offset are not
    // checked (pK -1).
    QTest::newRow("sample of 20 ml") << QStringList{"--evaluate", "titration", fixture("essigsaeure_naoh.mwx"),
                                                    "--sample-volume", "20", "--titrator-concentration", "0.1"}
                                     << 0.05 << -1.0 << "Essigsäure";
}

void TestEvaluateCommand::evaluates()
{
    QFETCH(QStringList, arguments);
    QFETCH(double, concentration);
    QFETCH(double, pK);
    QFETCH(QString, match);
    const Run r = run(arguments);
    // Checked before the output is parsed, so that a failed run shows the program's own reason
    // instead of a JSON error.
    QVERIFY2(r.status == 0, r.err.constData());
    QVERIFY(r.err.isEmpty());
    QVERIFY(r.out.endsWith('\n'));
    // Together with the check above this means exactly one line, its line feed at the end, which a
    // calling script can read as one record.
    QCOMPARE(r.out.count('\n'), 1);
    QJsonParseError error;
    const QJsonObject o = QJsonDocument::fromJson(r.out, &error).object();
    // If parsing fails the object is merely empty, so this check has to come before the fields are
    // looked at.
    QCOMPARE(error.error, QJsonParseError::NoError);
    const QJsonArray volumes = o.value("equivalence_volumes_ml").toArray();
    // Has to pass before at(0) is used below. One volume also means that noise was not taken for a
    // second jump.
    QCOMPARE(volumes.size(), 1);
    // The volume is 10 ml in each row, since it does not depend on the sample volume. The three
    // methods get their own limits: 0.15 ml here, 0.3 ml for Gran and 0.1 ml for the fit.
    QVERIFY2(std::fabs(volumes.at(0).toDouble() - 10) < 0.15, r.out.constData());
    QCOMPARE(o.value("second_derivative_equivalence_volumes_ml").toArray().size(), 1);
    const QJsonObject gran = o.value("gran").toObject();
    QVERIFY2(std::fabs(gran.value("equivalence_volume_ml").toDouble() - 10) < 0.3, r.out.constData());
    QVERIFY(gran.value("se_ml").toDouble() > 0);
    const QJsonObject fit = o.value("fit").toObject();
    const double c = fit.value("concentration_mol_l").toDouble();
    // A relative limit of 1 percent, so that 0.1 and 0.05 mol/l are held to the same accuracy:
    // 0.05 may be off by 0.0005.
    QVERIFY2(std::fabs(c / concentration - 1) < 0.01, r.out.constData());
    QVERIFY(fit.value("concentration_se_mol_l").toDouble() > 0);
    QVERIFY(std::fabs(fit.value("equivalence_volume_ml").toDouble() - 10) < 0.1);
    QVERIFY(fit.value("equivalence_volume_se_ml").toDouble() > 0);
    QCOMPARE(fit.value("pka").toArray().size(), 1);
    QCOMPARE(fit.value("pka_se").toArray().size(), 1);
    const double rms = fit.value("rms_ph").toDouble();
    if (pK > 0) {
        QVERIFY2(std::fabs(fit.value("pka").toArray().at(0).toDouble() - pK) < 0.05, r.out.constData());
        QVERIFY(std::fabs(fit.value("ph_offset").toDouble()) < 0.05);
        // The fixture's noise is 0.02.
        QVERIFY2(rms > 0.01 && rms < 0.03, r.out.constData());
    } else {
        QVERIFY(rms > 0);
    }
    // Checked for each row, even where the pK is not: the 20 ml sample must still lead to the same
    // acid.
    QCOMPARE(fit.value("best_table_match").toString(), match);
}

void TestEvaluateCommand::refuses_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("reason");
    // Valid options that are added to the rows, so that the fault named by the row is the one
    // reason to refuse.
    const QStringList rest{"--sample-volume", "10", "--titrator-concentration", "0.1"};
    QTest::newRow("time axis") << (QStringList{"--evaluate", "titration", fixture("essigsaeure_zeit.mwx")} + rest)
                               << "X-Werte in ml-Werte umrechnen";
    QTest::newRow("no jump") << (QStringList{"--evaluate", "titration", fixture("ohne_sprung.mwx")} + rest)
                             << "keinen pH-Sprung";
    QTest::newRow("too few points") << (QStringList{"--evaluate", "titration", fixture("zu_wenige.mwx")} + rest)
                                    << "Zu wenige Messwerte";
    QTest::newRow("missing file") << (QStringList{"--evaluate", "titration", fixture("fehlt.mwx")} + rest)
                                  << "fehlt.mwx";
    QTest::newRow("missing file, German reason") << (QStringList{"--evaluate", "titration", fixture("fehlt.mwx")} + rest)
                                                 << "Datei oder Gerät nicht vorhanden";
    // The option is left out altogether, so rest cannot be added here. A missing option is
    // answered with the usage line instead of a reason about the file.
    QTest::newRow("no sample volume") << QStringList{"--evaluate", "titration", fixture("essigsaeure_naoh.mwx"),
                                                     "--titrator-concentration", "0.1"}
                                      << "Aufruf: lumetra --evaluate titration";
    QTest::newRow("volume not a number") << (QStringList{"--evaluate", "titration", fixture("essigsaeure_naoh.mwx"),
                                                         "--sample-volume", "zehn", "--titrator-concentration", "0.1"})
                                         << "'zehn'";
    // The evaluation otherwise has valid options, so the steps count 4 alone causes the refusal;
    // the message repeats the rejected text.
    QTest::newRow("four steps") << (QStringList{"--evaluate", "titration", fixture("essigsaeure_naoh.mwx"), "--steps", "4"}
                                    + rest)
                                << "--steps: '4'";
    QTest::newRow("other evaluation") << (QStringList{"--evaluate", "chromatogramm", fixture("essigsaeure_naoh.mwx")}
                                          + rest)
                                      << "--evaluate titration";
}

void TestEvaluateCommand::refuses()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, reason);
    const Run r = run(arguments);
    // Exactly 1, not just any failure: a crash or a timeout comes back from run as -1 and must not
    // count as a refusal.
    QCOMPARE(r.status, 1);
    QVERIFY(r.out.isEmpty());
    const QString err = QString::fromUtf8(r.err);
    // A part of the text is enough, so the wording around it may change. The two rows for the
    // missing file look for the file name and for the German reason in the same message.
    QVERIFY2(err.contains(reason), qPrintable(err));
    QCOMPARE(err.count(QLatin1Char('\n')), 1);
    QVERIFY(err.endsWith(QLatin1Char('\n')));
}

QTEST_GUILESS_MAIN(TestEvaluateCommand)
#include "test_evaluate_command.moc"
