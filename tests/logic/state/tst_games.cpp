// The one mapping of a game to its ProgramState fields.

#include "state/Games.h"
#include "state/ProgramState.h"

#include <QtTest>

class TestGames : public QObject
{
    Q_OBJECT
private slots:
    void init() { ProgramState::reset(); }

    // Each game reaches exactly its own fields, in the order of its dialog's boxes.
    void fieldsOfEachGame()
    {
        ProgramState &s = ProgramState::instance();
        s.Pick5Game = 20; // 5/35: slot 3
        s.Pick6Game = 16; // slot 15

        const auto constants = [&s](Game g) { return gameFields(s, g).constants; };
        QCOMPARE(constants(Game::Pick3), (QList<QString *>{&s.Pick3Constants[0], &s.Pick3Constants[1],
                                                          &s.Pick3Constants[2]}));
        QCOMPARE(constants(Game::Pick4).size(), 4);
        QCOMPARE(constants(Game::Pick4).last(), &s.Pick4Constants[3]);
        QCOMPARE(constants(Game::Power), (QList<QString *>{&s.PowerConstants, &s.PowerBallConstant}));
        QCOMPARE(constants(Game::Pick5), QList<QString *>{&s.Pick5Constants[3]});
        QCOMPARE(constants(Game::Pick6), QList<QString *>{&s.Pick6Constants[15]});
        QCOMPARE(constants(Game::Keno), QList<QString *>{&s.KenoConstants});

        QCOMPARE(gameFields(s, Game::Pick5).variantCode, &s.Pick5Game);
        QCOMPARE(gameFields(s, Game::Pick6).variantCode, &s.Pick6Game);
        QCOMPARE(gameFields(s, Game::Power).variantCode, nullptr);

        QCOMPARE(gameFields(s, Game::Pick3).savedText, &s.Pick3SavedText);
        QCOMPARE(gameFields(s, Game::Pick4).savedText, &s.Pick4SavedText);
        QCOMPARE(gameFields(s, Game::Power).savedText, &s.PowerSavedText);
        QCOMPARE(gameFields(s, Game::Pick5).savedText, &s.Pick5SavedText);
        QCOMPARE(gameFields(s, Game::Pick6).savedText, &s.Pick6SavedText);
        QCOMPARE(gameFields(s, Game::Keno).savedText, nullptr); // no tracker
    }

    // Pick 5 / Pick 6 without a variant, or with a code outside their table,
    // have no constants: nothing is stored and nothing is on.
    void noVariantNoConstants_data()
    {
        QTest::addColumn<int>("game");
        QTest::addColumn<int>("code");
        QTest::newRow("Pick 5, none") << int(Game::Pick5) << 0;
        QTest::newRow("Pick 5, below") << int(Game::Pick5) << 16;
        QTest::newRow("Pick 5, above") << int(Game::Pick5) << 27;
        QTest::newRow("Pick 6, none") << int(Game::Pick6) << 0;
        QTest::newRow("Pick 6, above") << int(Game::Pick6) << 17;
    }
    void noVariantNoConstants()
    {
        QFETCH(int, game);
        QFETCH(int, code);
        ProgramState &s = ProgramState::instance();
        s.Pick5Game = s.Pick6Game = int16_t(code);
        s.Pick5Constants.fill(QStringLiteral("01"));
        s.Pick6Constants.fill(QStringLiteral("01"));
        const GameFields f = gameFields(s, Game(game));
        QVERIFY(f.constants.isEmpty());
        QVERIFY(!f.constantsOn());
    }

    // On while any one text is set, blanks of a kept gap included.
    void constantsOn()
    {
        ProgramState &s = ProgramState::instance();
        QVERIFY(!gameFields(s, Game::Power).constantsOn());
        s.PowerBallConstant = QStringLiteral("07");
        QVERIFY(gameFields(s, Game::Power).constantsOn());
        s.Pick3Constants[2] = QStringLiteral("5");
        QVERIFY(gameFields(s, Game::Pick3).constantsOn());
        s.KenoConstants = QStringLiteral("  07");
        QVERIFY(gameFields(s, Game::Keno).constantsOn());
        QVERIFY(!gameFields(s, Game::Pick4).constantsOn());
    }
};

QTEST_GUILESS_MAIN(TestGames)
#include "tst_games.moc"
