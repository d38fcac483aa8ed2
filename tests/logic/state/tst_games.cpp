// The one mapping of a game to its ProgramState fields.

#include "state/GameVariants.h"
#include "state/Games.h"
#include "state/ProgramState.h"

#include <QtTest>

class TestGames : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test calls init before every slot, so each slot starts from a freshly reset ProgramState
    // singleton, and codes or texts one slot sets never reach the next.
    void init() { ProgramState::reset(); }

    // Each game reaches exactly its own fields, in the order of its dialog's boxes.
    void fieldsOfEachGame()
    {
        // gameFields hands back pointers into this singleton, so each QCOMPARE below checks
        // addresses: the right member and its position, not merely equal text.
        ProgramState &s = ProgramState::instance();
        s.Pick5Game = 20; // 5/35: slot 3
        s.Pick6Game = 16; // slot 15

        const auto constants = [&s](Game g) { return gameFields(s, g).constants; };
        // Comparing lists of pointers checks them element by element, so the order of the boxes
        // counts as much as which members are reached.
        QCOMPARE(constants(Game::Pick3), (QList<QString *>{&s.Pick3Constants[0], &s.Pick3Constants[1],
                                                          &s.Pick3Constants[2]}));
        QCOMPARE(constants(Game::Pick4).size(), 4);
        QCOMPARE(constants(Game::Pick4).last(), &s.Pick4Constants[3]);
        QCOMPARE(constants(Game::Power), (QList<QString *>{&s.PowerConstants, &s.PowerBallConstant}));
        // Pick 5 codes run 17 to 26 (see the table rows below), so code 20 is slot 20 - 17 = 3,
        // and only that one text is reached.
        QCOMPARE(constants(Game::Pick5), QList<QString *>{&s.Pick5Constants[3]});
        // Pick 6 codes start at 1, so code 16 lands in slot 16 - 1 = 15.
        QCOMPARE(constants(Game::Pick6), QList<QString *>{&s.Pick6Constants[15]});
        QCOMPARE(constants(Game::Keno), QList<QString *>{&s.KenoConstants});

        QCOMPARE(gameFields(s, Game::Pick5).variantCode, &s.Pick5Game);
        QCOMPARE(gameFields(s, Game::Pick6).variantCode, &s.Pick6Game);
        // A game with no sub menu has no variant code to point at.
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
        // 16 sits just below the first Pick 5 code, 17; 27 sits just past the last, 26.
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
        // Every slot is filled, so an empty result shows that no pointer was handed out, not that
        // the reached text was blank.
        s.Pick5Game = s.Pick6Game = int16_t(code);
        s.Pick5Constants.fill(QStringLiteral("01"));
        s.Pick6Constants.fill(QStringLiteral("01"));
        const GameFields f = gameFields(s, Game(game));
        QVERIFY(f.constants.isEmpty());
        QVERIFY(!f.constantsOn());
    }

    // Every code the sub menus store names its own row, and that row alone
    // reaches a text of its own; the other game's code and the fixed games
    // never count.
    void currentVariantFollowsTheCode_data()
    {
        QTest::addColumn<int>("game");
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("name"); // empty: no variant
        // Row i pairs with code 17 + i for Pick 5 and 1 + i for Pick 6, in this order.
        const char *pick5[] = {"5/26", "5/32", "5/34", "5/35", "5/36", "5/37", "5/38", "5/39", "5/40", "5/42"};
        const char *pick6[] = {"6/25", "6/30", "6/33", "6/36", "6/39", "6/40", "6/42", "6/44",
                               "6/45", "6/46", "6/47", "6/48", "6/49", "6/50", "6/51", "6/54"};
        for (int i = 0; i < 10; ++i)
            QTest::addRow("Pick 5 code %d", 17 + i) << int(Game::Pick5) << 17 + i << QString(pick5[i]);
        for (int i = 0; i < 16; ++i)
            QTest::addRow("Pick 6 code %d", 1 + i) << int(Game::Pick6) << 1 + i << QString(pick6[i]);
        // 1 is a Pick 6 code and 16 lies just below the Pick 5 range; neither may select a Pick 5
        // row.
        for (int code : {0, 1, 16, 27, -17})
            QTest::addRow("Pick 5 code %d", code) << int(Game::Pick5) << code << QString();
        // 17 and 26 are the ends of the Pick 5 range, so the other game's codes give Pick 6 no
        // row.
        for (int code : {0, 17, 26, -1})
            QTest::addRow("Pick 6 code %d", code) << int(Game::Pick6) << code << QString();
        // A fixed game has no variant even when the stored code would be valid for Pick 5.
        QTest::addRow("Pick 3") << int(Game::Pick3) << 17 << QString();
        QTest::addRow("Keno") << int(Game::Keno) << 1 << QString();
    }
    void currentVariantFollowsTheCode()
    {
        QFETCH(int, game);
        QFETCH(int, code);
        QFETCH(QString, name);
        ProgramState &s = ProgramState::instance();
        s.Pick5Game = s.Pick6Game = int16_t(code);
        const GameVariant *variant = currentVariant(s, Game(game));
        if (name.isEmpty()) {
            QVERIFY(!variant);
            return;
        }
        QVERIFY(variant);
        QCOMPARE(variant->code, code);
        QCOMPARE(QString::fromLatin1(variant->name), name);

        // Its constants: one text, set here and found in no other variant.
        const QList<QString *> texts = gameFields(s, Game(game)).constants;
        QCOMPARE(texts.size(), 1);
        *texts.first() = QStringLiteral("07");
        const auto &all = game == int(Game::Pick5) ? std::span<const QString>(s.Pick5Constants)
                                                   : std::span<const QString>(s.Pick6Constants);
        QCOMPARE(std::count(all.begin(), all.end(), QStringLiteral("07")), 1);
        // Codes 0 to 30 cover both tables and the values outside them; since reset left every
        // other slot blank, finding "07" again would mean two codes share one slot.
        for (int other = 0; other <= 30; ++other) {
            if (other == code)
                continue;
            s.Pick5Game = s.Pick6Game = int16_t(other);
            const QList<QString *> theirs = gameFields(s, Game(game)).constants;
            QVERIFY2(theirs.isEmpty() || *theirs.first() != QStringLiteral("07"), qPrintable(QString::number(other)));
        }
    }

    // On while any one text is set, blanks of a kept gap included.
    void constantsOn()
    {
        ProgramState &s = ProgramState::instance();
        // After reset every text is empty, so the game is off.
        QVERIFY(!gameFields(s, Game::Power).constantsOn());
        s.PowerBallConstant = QStringLiteral("07");
        QVERIFY(gameFields(s, Game::Power).constantsOn());
        s.Pick3Constants[2] = QStringLiteral("5");
        QVERIFY(gameFields(s, Game::Pick3).constantsOn());
        // A text of blanks before the number still counts as set.
        s.KenoConstants = QStringLiteral("  07");
        QVERIFY(gameFields(s, Game::Keno).constantsOn());
        // Texts set for other games leave Pick 4 off.
        QVERIFY(!gameFields(s, Game::Pick4).constantsOn());
    }
};

QTEST_GUILESS_MAIN(TestGames)
#include "tst_games.moc"
