// The question before curves are deleted: its wording and buttons for one
// curve, several curves and the two curves of a two-channel series, and
// the answer each button stands for.
#include "plot/core/curvedeletion.h"

#include <QTest>

// addColumn() and QFETCH pass values through QVariant, which needs the element type and its vector
// known to the meta-type system. The rows pair a curve count and a two-channel flag with the
// expected question, and question() compares them with what curveDeletionQuestion() returns.
Q_DECLARE_METATYPE(CurveDeletionAnswer)
Q_DECLARE_METATYPE(QVector<CurveDeletionAnswer>)

class TestCurveDeletion : public QObject
{
    Q_OBJECT

private slots:
    void question_data();
    void question();
};

void TestCurveDeletion::question_data()
{
    // The first two columns are the input, the rest the expected question. Entry i of answers
    // belongs to entry i of buttons, so both lists must change together.
    QTest::addColumn<int>("curveCount");
    QTest::addColumn<bool>("twoChannelInfo");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("buttons");
    QTest::addColumn<QVector<CurveDeletionAnswer>>("answers");
    QTest::addColumn<bool>("twoChannel");

    using A = CurveDeletionAnswer;
    const QString one = QStringLiteral("Soll die Messkurve gelöscht werden?");
    const QString several = QStringLiteral("Sollen alle Messkurven gelöscht werden,\nkeine Kurve oder eine bestimmte Kurve?");
    const QString both = QStringLiteral("Sollen beide Messkurven gelöscht werden?");
    // The order counts: "nein" stands first and means Keep, "ja" means DeleteAll.
    const QStringList yesNo = {"nein", "ja", "Abbruch"};
    const QStringList allNoneOne = {"eine Kurve", "keine Kurve", "alle Kurven", "Abbruch"};
    const QVector<A> yesNoAnswers = {A::Keep, A::DeleteAll, A::Cancel};
    const QVector<A> allNoneOneAnswers = {A::ChooseOne, A::Keep, A::DeleteAll, A::Cancel};

    QTest::newRow("one curve") << 1 << false << "Messkurve löschen" << one << yesNo << yesNoAnswers << false;
    // One curve is never a series of two, whatever its text says.
    QTest::newRow("one curve, two-channel text") << 1 << true << "Messkurve löschen" << one << yesNo << yesNoAnswers
                                                 << false;
    // Without the two-channel flag, two curves get the same question as four.
    QTest::newRow("two curves") << 2 << false << "Messkurven löschen" << several << allNoneOne << allNoneOneAnswers
                                << false;
    QTest::newRow("four curves") << 4 << false << "Messkurven löschen" << several << allNoneOne << allNoneOneAnswers
                                 << false;
    // The two channels go together or not at all, so there is no button for a single curve, and
    // "Abbruch" is the only way to keep them.
    QTest::newRow("two-channel series") << 2 << true << "Messkurven löschen" << both
                                        << QStringList{"ja", "Abbruch"} << QVector<A>{A::DeleteAll, A::Cancel} << true;
    // A third curve does not bring back the choice of one curve: the flag decides as soon as there
    // are at least two.
    QTest::newRow("two-channel series and a third curve")
        << 3 << true << "Messkurven löschen" << both << QStringList{"ja", "Abbruch"}
        << QVector<A>{A::DeleteAll, A::Cancel} << true;
}

void TestCurveDeletion::question()
{
    QFETCH(int, curveCount);
    QFETCH(bool, twoChannelInfo);
    QFETCH(QString, title);
    QFETCH(QString, text);
    QFETCH(QStringList, buttons);
    QFETCH(QVector<CurveDeletionAnswer>, answers);
    QFETCH(bool, twoChannel);

    const CurveDeletionQuestion q = curveDeletionQuestion(curveCount, twoChannelInfo);
    QCOMPARE(q.title, title);
    QCOMPARE(q.text, text);
    QCOMPARE(q.twoChannel, twoChannel);
    QStringList texts;
    QVector<CurveDeletionAnswer> meant;
    // Splits the buttons into two lists in their given order, so a wrong label and a wrong answer
    // show up as separate failures.
    for (const CurveDeletionButton &b : q.buttons) {
        texts << b.text;
        meant << b.answer;
    }
    QCOMPARE(texts, buttons);
    QCOMPARE(meant, answers);
}

QTEST_GUILESS_MAIN(TestCurveDeletion)
#include "test_curvedeletion.moc"
