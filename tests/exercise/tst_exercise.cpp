// SPDX-FileCopyrightText: 2026 Seed 7dcfeea5 maintainers
// SPDX-License-Identifier: MIT
#include "drawseed.h"
#include "exercise.h"
#include "exercisesteps.h"
#include "exerciseworking.h"
#include "reasonwords.h"

#include <QSignalSpy>
#include <QtTest>

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <functional>
#include <memory>
#include <numeric>

namespace {

// An exercise with p and q typed, a key pressed for and, where asked, a k
// drawn, steered to the wanted g and k by the teacher's seed, as a student's
// run with that seed would give them.
std::unique_ptr<Exercise> keyed(int32_t p, int32_t q, int32_t g, int32_t k = 0)
{
    // Seeds are tried in turn until one draws the wanted numbers. Each try gets a fresh Exercise,
    // so nothing drawn or remembered under an earlier seed can leak into the next. The seed has to
    // be set before generateKey(), and g and k must then be drawn in that order, because both come
    // from the one sequence.
    for (uint seed = 1; seed < 2000000; ++seed) {
        auto exercise = std::make_unique<Exercise>();
        exercise->setInput(Input::P, p);
        exercise->setInput(Input::Q, q);
        setDrawSeed(seed);
        exercise->generateKey();
        if (exercise->key().g != g)
            continue;
        // 0 stands for "no k wanted", which works because results().k is itself 0 while the
        // exercise has no k. The key is then returned with k still undrawn, as
        // cipherTextOfTheOldKey() needs.
        if (k != 0) {
            exercise->drawK();
            if (exercise->results().k != k)
                continue;
        }
        // The seed has done its work once g and k match. It is cleared here so that later presses
        // in the same test, such as the loop in answersBelongToTheirInputs(), draw without it.
        setDrawSeed(std::nullopt);
        return exercise;
    }
    // Reached when no seed below 2000000 gives the wanted numbers. Callers therefore check the
    // pointer with QVERIFY before they use it.
    return nullptr;
}

// The student's own key, k and message, the cipher text decrypted, and
// λ in the form asked: every step of the check but the properties' open.
std::unique_ptr<Exercise> own(int32_t p, int32_t q, int32_t g, int32_t k, int32_t m,
                              LambdaForm form = LambdaForm::Lcm)
{
    // The order of the calls matters. The primes and the form of λ come first, since g and k are
    // judged against the pair's n. M follows, and the received cipher text comes last, because
    // cipherText() is worked out from the key, k and M together.
    auto exercise = std::make_unique<Exercise>();
    exercise->setInput(Input::P, p);
    exercise->setInput(Input::Q, q);
    exercise->setLambdaForm(form);
    // Numbers that do not fit the key end in a null pointer instead of a half-filled exercise, so
    // a mistake in a data row shows up at the caller's QVERIFY.
    if (!exercise->setOwnNumbers(g, k))
        return nullptr;
    exercise->setInput(Input::Message, m);
    // The exercise's own cipher text is handed back to it as the received one. For p = 7, q = 11,
    // g = 2, k = 3, m = 5 that is 167, which decrypts to 5 again. This match with M is what opens
    // the properties.
    exercise->setInput(Input::ReceivedCipher, exercise->cipherText());
    return exercise;
}

// Both properties too: r = 20, P(m) = 1002 (a cipher text no step has
// decrypted; on the guide's key m = 72), P(m1) the sender's and P(m2) =
// 1002.
void withProperties(Exercise &exercise)
{
    // Needs a cipher text already worked out, since P(m1) is copied from it. On the guide's key
    // with M = 5 the first property gives 20 · 72 = 1440 mod 77 = 54 and the second 5 + 72 = 77
    // mod 77 = 0, so both sums really have to be reduced.
    exercise.setInput(Input::R, 20);
    exercise.setInput(Input::Pm, 1002);
    exercise.setInput(Input::Pm1, exercise.cipherText());
    exercise.setInput(Input::Pm2, 1002);
}

// Looks the step up in the list as the check asks it now and returns a copy. An id disappears
// while its power is asked as one entry, so callers that dereference the result at once rely on
// the step being asked in the current form.
std::optional<CheckStep> stepNamed(const Exercise &exercise, const QString &id)
{
    for (const CheckStep &step : exercise.check().steps()) {
        if (step.id == id)
            return step;
    }
    return std::nullopt;
}

// The ids in the order the check asks them. Tests use positions in this list as indices into
// check().results(), which begins with the steps asked now.
QStringList idsOf(const Exercise &exercise)
{
    QStringList ids;
    for (const CheckStep &step : exercise.check().steps())
        ids << step.id;
    return ids;
}

struct Guide
{
    int32_t p, q, g, k, m;
};

} // namespace

// QtTest stores each data cell in a QVariant, so addColumn() and QFETCH need these enums known to
// the meta-type system. The macro has to stand at global scope, outside the unnamed namespace
// above.
Q_DECLARE_METATYPE(Input)
Q_DECLARE_METATYPE(LambdaForm)

// The exercise without a window: what the student types, what is worked out
// from it, why a result is missing, and how the check's answers fare.
class tst_exercise : public QObject
{
    Q_OBJECT

private slots:
    // QtTest calls this after each test function and each data row, also when one has failed. A
    // seed left set by keyed(), which returns early or gives up, therefore cannot steer the draws
    // of the next test.
    void cleanup() { setDrawSeed(std::nullopt); }

    // QtTest pairs a slot named x_data with the slot x: the first fills the table, then the second
    // runs once for each row. Renaming one of the two without the other breaks that link.
    void entriesTakeTheirDomain_data();
    void entriesTakeTheirDomain();
    void emptyIsNotZero();
    void workedExercise();
    void everyChangeIsSaidOnce();
    void reasons_data();
    void reasons();
    void everyReasonInWords_data();
    void everyReasonInWords();
    void newKeyDropsK();
    void cipherTextOfTheOldKey();
    void answersBelongToTheirInputs();
    void stepsFollowTheTable();
    void oneFingerprintPerStep_data();
    void oneFingerprintPerStep();
    void slipsAreNamed_data();
    void slipsAreNamed();
    void powersAndEuclidLineByLine();
    void scoreFollowsTheEntries();
    void hintsGiveNothingAway_data();
    void hintsGiveNothingAway();
    void hintsWriteOutWhatIsFound();
    void everyFirstEntryCounts();
    void entriesAreExplained_data();
    void entriesAreExplained();
};

// The domain of an entry is only its range, not whether the number is of use: 100 is taken for p
// although it is not prime. M has no upper limit tied to n at this point, so 2^31 − 1 is taken
// too; a value too large for the key is reported by status() instead.
void tst_exercise::entriesTakeTheirDomain_data()
{
    QTest::addColumn<Input>("input");
    QTest::addColumn<int>("value");
    QTest::addColumn<bool>("taken");
    QTest::newRow("p 100") << Input::P << 100 << true;
    QTest::newRow("p 101") << Input::P << 101 << false;
    QTest::newRow("q −1") << Input::Q << -1 << false;
    QTest::newRow("M without a key, 2^31 − 1") << Input::Message << INT_MAX << true;
    QTest::newRow("M −1") << Input::Message << -1 << false;
    QTest::newRow("cipher text 2^31 − 1") << Input::ReceivedCipher << INT_MAX << true;
    QTest::newRow("r 0") << Input::R << 0 << true;
    QTest::newRow("P(m2) −5") << Input::Pm2 << -5 << false;
}

// The entry is first filled with 7, which lies in the range of each input used in the rows. A
// refused value must then return false and leave that 7 standing: after p = 101 the input is still
// 7, neither 101 nor empty.
void tst_exercise::entriesTakeTheirDomain()
{
    QFETCH(Input, input);
    QFETCH(int, value);
    QFETCH(bool, taken);
    Exercise exercise;
    exercise.setInput(input, 7);
    QCOMPARE(exercise.setInput(input, value), taken);
    QCOMPARE(exercise.input(input), std::optional<int32_t>(taken ? value : 7));
}

// Zero is a full entry for M and for r, while an unset optional means that nothing was typed. A
// test of the value for truth instead of for presence would break both halves of this test.
void tst_exercise::emptyIsNotZero()
{
    const std::unique_ptr<Exercise> exercise = keyed(7, 11, 2, 3);
    QVERIFY(exercise);
    QVERIFY(!exercise->results().cipher);
    exercise->setInput(Input::Message, 0);
    QVERIFY(exercise->results().cipher);
    QCOMPARE(exercise->results().cipher->m, 0);
    // An unset optional empties the field. With r empty the first property has no result even
    // though P(m) is there; with r = 0 it has one, since 167^0 = 1 and L(1) = 0 decrypts to 0 = 0
    // · 5.
    exercise->setInput(Input::R, std::nullopt);
    exercise->setInput(Input::Pm, 167);
    QVERIFY(!exercise->results().first);
    exercise->setInput(Input::R, 0);
    QVERIFY(exercise->results().first);
    QCOMPARE(exercise->results().first->left.decrypted, 0);
}

// p = 7, q = 11, g = 2, k = 3, M = 5: the guide's numbers.
void tst_exercise::workedExercise()
{
    const std::unique_ptr<Exercise> exercise = keyed(7, 11, 2, 3);
    QVERIFY(exercise);
    const PaillierKey &key = exercise->key();
    QCOMPARE(key.n, 77);
    QCOMPARE(key.lambda, 30);
    // u = 2^30 mod 5929 = 5853, L(u) = 76 ≡ −1, its own inverse.
    QCOMPARE(key.mu, 76);
    // The largest message allowed is n − 1 = 76, known as soon as there is a key.
    QCOMPARE(exercise->top(Input::Message), 76);
    exercise->setInput(Input::Message, 5);
    QCOMPARE(exercise->cipherText(), 167);
    // Having a cipher text is not enough to open the properties: the student must first decrypt
    // one and get M back.
    QVERIFY(!exercise->propertiesOpen());
    exercise->setInput(Input::ReceivedCipher, 167);
    QCOMPARE(exercise->results().decryption->decrypted, 5);
    QVERIFY(exercise->propertiesOpen());
    // Open once, open for good.
    exercise->setInput(Input::Message, 6);
    QVERIFY(exercise->propertiesOpen());
    // Both properties end at the same number here. With r = 2 the first squares P(m) = 167, and
    // the second multiplies 167 by 167, so each has the cipher text 167² mod 5929 = 4173 on its
    // left. The right sides are 2 · 5 = 10 and 5 + 5 = 10.
    exercise->setInput(Input::R, 2);
    exercise->setInput(Input::Pm, 167);
    QCOMPARE(exercise->results().first->right, 10);
    QCOMPARE(exercise->results().first->left.decrypted, 10);
    exercise->setInput(Input::Pm1, 167);
    exercise->setInput(Input::Pm2, 167);
    QCOMPARE(exercise->results().second->right, 10);
    QCOMPARE(exercise->results().second->left.decrypted, 10);
    // M is 6 by now while the received cipher text still decrypts to 5. Such a difference is no
    // fault, so the list of reasons stays empty.
    QCOMPARE(exercise->status(std::nullopt), Reasons());
}

// Views redraw on changed(), so the signal must come once for each real change and not at all for
// a refused one. The count is compared after each group of calls, which tells a missing signal
// from a doubled one.
void tst_exercise::everyChangeIsSaidOnce()
{
    Exercise exercise;
    QSignalSpy changed(&exercise, &Exercise::changed);
    exercise.setInput(Input::P, 7);
    QCOMPARE(changed.count(), 1);
    QVERIFY(!exercise.setInput(Input::Q, 200));
    QCOMPARE(changed.count(), 1);
    // Nothing to press for, nothing to draw with.
    exercise.generateKey();
    QVERIFY(!exercise.drawK());
    QCOMPARE(changed.count(), 1);
    exercise.setInput(Input::Q, 11);
    exercise.generateKey();
    QVERIFY(exercise.drawK());
    // The refused 200, the press with q still empty and the k without a key added nothing. The
    // four signals are p, q, the key and k.
    QCOMPARE(changed.count(), 4);
}

// What the status bar says, from the model alone: why, with the numbers.
void tst_exercise::reasons_data()
{
    // Each row types a pair, presses for a key and fills one further entry. The column lasting
    // tells a standing fault from an entry that merely waits for something. The g of these keys is
    // drawn freely, so the expected numbers may rest on p, q and the typed value only.
    QTest::addColumn<int>("p");
    QTest::addColumn<int>("q");
    QTest::addColumn<Input>("input");
    QTest::addColumn<int>("value");
    QTest::addColumn<Reason>("status");
    QTest::addColumn<bool>("lasting");
    // The entry r = 1 is harmless by itself. It is there to show that a refused key is reported
    // even when the student asks about another field.
    QTest::newRow("same primes") << 7 << 7 << Input::R << 1
                                 << Reason(Reason::RefusedSamePrimes, { 7 }) << true;
    // Two different primes can still be refused: 3 · 7 = 21 and 2 · 6 = 12 share the factor 3, and
    // the key needs these two products to be coprime.
    QTest::newRow("shared factor") << 3 << 7 << Input::R << 1
                                   << Reason(Reason::RefusedSharedFactor, { 21, 12, 3 }) << true;
    QTest::newRow("M out of range") << 7 << 11 << Input::Message << 77
                                    << Reason(Reason::MessageOutOfRange, { 77, 76, 77 }) << true;
    // This row and the next two cover the three ways a number fails to be a cipher text for n =
    // 77: below 1, at n² = 5929 or above, and inside the range but sharing a factor with n, as 14
    // and 77 share 7. The last argument names the field at fault.
    QTest::newRow("zero cipher text")
            << 7 << 11 << Input::Pm << 0
            << Reason(Reason::NotCipherTooSmall, { 0, 5928 }, QStringLiteral("P(m)")) << true;
    QTest::newRow("cipher text ≥ n²")
            << 7 << 11 << Input::Pm1 << 5929
            << Reason(Reason::NotCipherTooLarge, { 5929, 5929 }, QStringLiteral("P(m1)")) << true;
    QTest::newRow("cipher text sharing a factor")
            << 7 << 11 << Input::ReceivedCipher << 14
            << Reason(Reason::NotCipherSharesFactor, { 14, 77, 7 }, QStringLiteral("P(M)")) << true;
    // generateKey() draws no k, so M = 5 is in order but cannot be encrypted yet. That is waiting
    // and not a fault, hence lasting is false.
    QTest::newRow("M without k") << 7 << 11 << Input::Message << 5 << Reason(Reason::MessageNeedsK)
                                 << false;
}

void tst_exercise::reasons()
{
    QFETCH(int, p);
    QFETCH(int, q);
    QFETCH(Input, input);
    QFETCH(int, value);
    QFETCH(Reason, status);
    QFETCH(bool, lasting);
    Exercise exercise;
    exercise.setInput(Input::P, p);
    exercise.setInput(Input::Q, q);
    exercise.generateKey();
    exercise.setInput(input, value);
    // Comparing whole lists also proves that nothing else is reported beside the expected reason.
    QCOMPARE(exercise.status(input), Reasons { status });
    // Asked about no entry, a lasting fault is still said; what the entry
    // waits for is said only about that entry.
    QCOMPARE(exercise.status(std::nullopt), lasting ? Reasons { status } : Reasons());
}

// Every reason as the student reads it, the one place its words are
// checked.
void tst_exercise::everyReasonInWords_data()
{
    // The reasons are built by hand, without an Exercise, so the wording is tested apart from the
    // logic that picks a reason. The order of the numbers is part of the contract: a shared factor
    // of the student's own pair is given as p, q, p · q, (p − 1)(q − 1) and their common divisor,
    // thus 3, 7, 21, 12, 3.
    QTest::addColumn<Reason>("reason");
    QTest::addColumn<QString>("words");
    // Taking a const Reason & lets a row pass a bare kind such as Reason::Fits as well as a kind
    // with numbers and a field name. The words go through fromUtf8() because they are Cyrillic
    // literals in a UTF-8 source.
    const auto row = [](const char *name, const Reason &reason, const char *words) {
        QTest::newRow(name) << reason << QString::fromUtf8(words);
    };
    row("none", Reason(), "");
    row("fits", Reason::Fits, "подходит");
    row("own: no primes", Reason::OwnPrimesMissing,
        "Сначала введите простые p и q на вкладке «Получатель» (шаги 1–2): g и k подбираются "
        "к их n.");
    row("own: same primes", Reason(Reason::OwnSamePrimes, { 7 }),
        "Для p = q = 7 ключа нет: нужны два разных простых числа.");
    row("own: shared factor", Reason(Reason::OwnSharedFactor, { 3, 7, 21, 12, 3 }),
        "Для p = 3, q = 7 ключа нет: НОД(p·q, (p − 1)(q − 1)) = НОД(21, 12) = 3 ≠ 1.");
    row("g ≤ 0", Reason(Reason::GNotPositive, { -1, 5928 }),
        "g = -1 не подходит: g — число от 1 до n² − 1 = 5928");
    row("g ≥ n²", Reason(Reason::GTooLarge, { 6000, 5929 }),
        "g = 6000 не подходит: g ≥ n² = 5929, а g должно быть меньше n²");
    row("g shares a factor", Reason(Reason::GSharesFactor, { 7, 77, 7 }),
        "g = 7 не подходит: НОД(7, 77) = 7 ≠ 1");
    row("g without μ", Reason(Reason::GNoInverse, { 78, 30, 5929, 1, 0, 77, 77 }),
        "g = 78 не подходит: L(78^30 mod 5929) = L(1) = 0, а НОД(0, 77) = 77 ≠ 1, поэтому у 0 "
        "нет обратного по модулю 77 и μ не существует");
    // An empty k has two meanings for the student's own numbers: with a k already in use that one
    // is kept, otherwise k stays unset. This is why setOwnNumbers() may be called without a k and
    // still leave the old one in place.
    row("k empty, kept", Reason(Reason::KEmptyKept, { 3 }), "пусто: останется k = 3");
    row("k empty, none", Reason::KEmptyUnset, "пусто: k не задано");
    row("k out of range", Reason(Reason::KOutOfRange, { 77, 76 }),
        "k = 77 не подходит: k — число от 1 до n − 1 = 76");
    row("k shares a factor", Reason(Reason::KSharesFactor, { 7, 77, 7 }),
        "k = 7 не подходит: НОД(7, 77) = 7 ≠ 1");
    row("k too large for the key", Reason(Reason::KTooLargeForKey, { 50, 35 }),
        "k = 50 не подходит к n = 35: k должно быть меньше n. Нажмите «Генерировать» на "
        "вкладке «Отправитель».");
    row("k shares a factor with the key", Reason(Reason::KSharesFactorWithKey, { 23, 69, 23 }),
        "k = 23 не подходит к n = 69: НОД(23, 69) = 23. Нажмите «Генерировать» на вкладке "
        "«Отправитель».");
    row("entry's range", Reason(Reason::EntryRange, { 100 }, QStringLiteral("p")),
        "p — целое число от 0 до 100");
    row("M without a key", Reason::MessageRuleWithoutKey,
        "M — целое неотрицательное число, меньшее n; ключа ещё нет: он строится на шаге 3 "
        "(вкладка «Получатель»)");
    row("M's range", Reason(Reason::MessageRule, { 76, 77 }),
        "M — целое число от 0 до 76: сообщение меньше n = 77");
    row("M out of range", Reason(Reason::MessageOutOfRange, { 77, 76, 77 }),
        "M = 77 вне диапазона. M — целое число от 0 до 76: сообщение меньше n = 77");
    row("cipher text too small",
        Reason(Reason::NotCipherTooSmall, { 0, 5928 }, QStringLiteral("P(m)")),
        "P(m) = 0 — не криптограмма: криптограмма — число от 1 до n² − 1 = 5928");
    row("cipher text too large",
        Reason(Reason::NotCipherTooLarge, { 5929, 5929 }, QStringLiteral("P(m1)")),
        "P(m1) = 5929 — не криптограмма: криптограмма меньше n² = 5929");
    row("cipher text shares a factor",
        Reason(Reason::NotCipherSharesFactor, { 14, 77, 7 }, QStringLiteral("P(M)")),
        "P(M) = 14 — не криптограмма: НОД(14, n) = НОД(14, 77) = 7 ≠ 1");
    row("M needs a key", Reason::MessageNeedsKey,
        "Для криптограммы нужен ключ: шаг 3 на вкладке «Получатель».");
    row("M needs k", Reason::MessageNeedsK,
        "Для криптограммы нужно k: нажмите «Генерировать» на этой вкладке (шаг 5).");
    row("decryption needs a key", Reason::DecryptionNeedsKey,
        "Для расшифровки нужен ключ: шаг 3 на вкладке «Получатель».");
    // The trailing space belongs to the text. pairFault() lists another reason after this one, as
    // newKeyDropsK() shows, and the two sentences are read together.
    row("key on screen", Reason(Reason::KeyOnScreen, { 3, 11 }),
        "Ключ на экране построен для p = 3, q = 11. ");
    row("not prime below 2", Reason(Reason::NotPrimeBelowTwo, { 1 }, QStringLiteral("q")),
        "q = 1 — не простое число: простые числа начинаются с 2.");
    row("not prime", Reason(Reason::NotPrime, { 91, 7, 13 }, QStringLiteral("p")),
        "p = 91 — не простое число: 91 = 7 · 13.");
    row("new key needs primes", Reason::NewKeyNeedsPrimes,
        "Для нового ключа введите простые p и q (шаги 1–2).");
    row("new primes need a press", Reason::NewPrimesNeedPress,
        "Для новых p и q нажмите «Генерировать» (шаг 3).");
    row("refused: same primes", Reason(Reason::RefusedSamePrimes, { 7 }),
        "Ключ не построен: p = q = 7, а нужны два разных простых числа. Выберите другие p и q.");
    row("refused: shared factor", Reason(Reason::RefusedSharedFactor, { 21, 12, 3 }),
        "Ключ не построен: НОД(p·q, (p − 1)(q − 1)) = НОД(21, 12) = 3 ≠ 1. Выберите другие "
        "простые числа p и q.");
    row("refused: no g", Reason(Reason::RefusedNoBase, { 64 }),
        "Ключ не построен: ни одно из 64 случайных g не подошло. Нажмите «Генерировать» ещё "
        "раз.");
    // The seven numbers are the cipher text, the old key (n, g), the new key (n, g), what the new
    // key decrypts it to and what the old key did. The last two are easily swapped: 46 is the new
    // result, 5 the old.
    row("old cipher text", Reason(Reason::OldCipherText, { 167, 77, 2, 77, 5, 46, 5 }),
        "Криптограмма P(M) = 167 получена для прежнего ключа (77, 2): для ключа (77, 5) её "
        "расшифровка — 46, а не 5.");
    row("k needs a key", Reason::KeyNeededForK,
        "Сначала нужен ключ: нажмите «Генерировать» на вкладке «Получатель» (шаг 3), затем "
        "вернитесь за k.");
    row("properties opened", Reason(Reason::PropertiesOpened, { 5 }),
        "Расшифровка 5 совпала с сообщением M: открыта вкладка «Гомоморфность».");
}

void tst_exercise::everyReasonInWords()
{
    QFETCH(Reason, reason);
    QFETCH(QString, words);
    QCOMPARE(reasonWords(reason), words);
}

// p = 3, q = 11 and k = 23, then p = 23, q = 3: gcd(23, 69) = 23.
void tst_exercise::newKeyDropsK()
{
    // k = 23 fits the first key, since it is below 33 and coprime to it. For n = 69 it is still
    // small enough, so the common factor 23 is the only thing that can rule it out.
    const std::unique_ptr<Exercise> exercise = keyed(3, 11, 2, 23);
    QVERIFY(exercise);
    exercise->setInput(Input::Message, 5);
    QVERIFY(exercise->results().cipher);
    exercise->setInput(Input::P, 23);
    exercise->setInput(Input::Q, 3);
    // Changing p and q does not touch the key: it stays on screen for 3 and 11 until the button is
    // pressed. The two reasons come in this order, first what the key was built for, then what to
    // do.
    QCOMPARE(exercise->pairFault(),
             (Reasons { Reason(Reason::KeyOnScreen, { 3, 11 }), Reason::NewPrimesNeedPress }));
    exercise->generateKey();
    QCOMPARE(exercise->key().n, 69);
    // A k that does not fit the new n is dropped to 0 and not replaced. The cipher text goes with
    // it although M = 5 is still typed.
    QCOMPARE(exercise->results().k, 0);
    QVERIFY(!exercise->results().cipher);
    const Reason dropped(Reason::KSharesFactorWithKey, { 23, 69, 23 });
    // The dropped k is remembered with its numbers until a new one is drawn, so the student can be
    // told why it has vanished.
    QCOMPARE(exercise->droppedK(), dropped);
    // Before any message about another tab's entry.
    exercise->setInput(Input::Pm2, 3);
    // 3 shares a factor with 69, so P(m2) has a fault of its own at this moment. Asked about no
    // entry, status() must still name the lost k alone.
    QCOMPARE(exercise->status(std::nullopt), Reasons { dropped });
    exercise->drawK();
    QCOMPARE(exercise->droppedK(), Reason());
}

void tst_exercise::cipherTextOfTheOldKey()
{
    // No k is drawn here: decrypting a received cipher text needs only the key.
    const std::unique_ptr<Exercise> exercise = keyed(7, 11, 2);
    QVERIFY(exercise);
    exercise->setInput(Input::ReceivedCipher, 167);
    QCOMPARE(exercise->results().decryption->decrypted, 5);
    QCOMPARE(exercise->oldCipherNote(), Reason());
    // g = 5, the student's own, for the same pair decrypts 167 to 46.
    QVERIFY(exercise->setOwnNumbers(5, std::nullopt));
    // The same 167 stays in the field when g changes, and it decrypts to 46 where it gave 5
    // before. Nothing in the number itself shows that it belongs to another key, so the exercise
    // keeps the key it was typed under and speaks up when the two differ.
    QCOMPARE(exercise->results().decryption->decrypted, 46);
    QCOMPARE(exercise->oldCipherNote(),
             Reason(Reason::OldCipherText, { 167, 77, 2, 77, 5, 46, 5 }));
    // Back to the key it was typed under, there is nothing to say.
    QVERIFY(exercise->setOwnNumbers(2, std::nullopt));
    QCOMPARE(exercise->oldCipherNote(), Reason());
    QVERIFY(exercise->setOwnNumbers(5, std::nullopt));
    // Typed again under this key, it is this key's.
    exercise->setInput(Input::ReceivedCipher, 167);
    // Typing an unchanged number counts as a new entry and ties it to the present key. If
    // setInput() skipped equal values, the note about the old key would never go away.
    QCOMPARE(exercise->oldCipherNote(), Reason());
}

void tst_exercise::answersBelongToTheirInputs()
{
    // An answer is kept for as long as the numbers its step depends on stay the same. The test
    // fills λ and u, changes the key and looks at which of the two survives.
    const std::unique_ptr<Exercise> exercise = keyed(7, 11, 2, 3);
    QVERIFY(exercise);
    const QVector<CheckStep> steps = exercise->check().steps();
    QVERIFY(!steps.isEmpty());
    const CheckStep lambda = steps.first();
    QCOMPARE(lambda.id, QStringLiteral("lambda"));
    QCOMPARE(lambda.expected, 30);
    // judge() returns whether it judged at all, not whether the answer is right. "3x" is no number
    // and gives false, while 60 is judged, giving true, and is recorded as wrong.
    QVERIFY(!exercise->check().judge(lambda, QStringLiteral("3x")));
    QVERIFY(exercise->check().judge(lambda, QStringLiteral("60")));
    QCOMPARE(exercise->check().answer(lambda.id).current, CheckResult::Wrong);
    // Judged once until edited.
    QVERIFY(!exercise->check().judge(lambda, QStringLiteral("60")));
    // Editing only clears the verdict on the present text. The first entry, 60, stays on record,
    // as the results further down show.
    exercise->check().edit(lambda, QStringLiteral("30"));
    QCOMPARE(exercise->check().answer(lambda.id).current, CheckResult::Unchecked);
    QVERIFY(exercise->check().judge(lambda, QStringLiteral("30")));
    QCOMPARE(exercise->check().answer(lambda.id).current, CheckResult::Right);
    const CheckStep u = *stepNamed(*exercise, QStringLiteral("u"));
    exercise->check().reveal(u);
    QCOMPARE(exercise->check().answer(u.id).text, QStringLiteral("5853"));

    // Two records are kept for each step: the current verdict and the first one. λ is right by now
    // but its first entry was 60, so its first verdict stays wrong; u was shown without being
    // tried; the step after it has not been touched.
    const int uAt = idsOf(*exercise).indexOf(QStringLiteral("u"));
    QVector<CheckResult> results = exercise->check().results();
    QCOMPARE(results.at(0).first, CheckResult::Wrong);
    QCOMPARE(results.at(0).firstEntry, QStringLiteral("60"));
    QCOMPARE(results.at(uAt).first, CheckResult::Shown);
    QCOMPARE(results.at(uAt + 1).first, CheckResult::Unchecked);

    // Another g keeps λ, a number of p and q alone, and forgets u.
    int32_t g = 2;
    // A free draw may give g = 2 again, which would change nothing and prove nothing. The button
    // is therefore pressed until g differs, with a limit of 50 so that a stuck generator fails the
    // test instead of hanging it.
    for (int press = 0; press < 50 && g == 2; ++press) {
        exercise->generateKey();
        g = exercise->key().g;
    }
    QVERIFY(g != 2);
    results = exercise->check().results();
    QCOMPARE(results.at(0).first, CheckResult::Wrong);
    // The index is looked up again, since a new key can change the list of steps.
    QCOMPARE(results.at(idsOf(*exercise).indexOf(QStringLiteral("u"))).first,
             CheckResult::Unchecked);
    QCOMPARE(exercise->check().answer(u.id).current, CheckResult::Unchecked);

    // Forgotten when the exercise changes, not when a view next looks: the
    // key of g = 2 again does not bring back what was shown under it.
    QVERIFY(exercise->setOwnNumbers(2, 3));
    exercise->check().reveal(*stepNamed(*exercise, QStringLiteral("u")));
    QVERIFY(exercise->setOwnNumbers(g, 3));
    QVERIFY(exercise->setOwnNumbers(2, 3));
    QCOMPARE(exercise->check().answer(u.id).current, CheckResult::Unchecked);
}

using Change = std::function<void(Exercise &)>;
// A row of the table carries the change itself as a function, so Change must be storable in a
// QVariant as well. The alias hides the commas and brackets of std::function from the macro.
Q_DECLARE_METATYPE(Change)
Q_DECLARE_METATYPE(Step)

// What each change reaches: exactly the steps whose numbers it changes. The
// check's answers of a step belong to its numbers, and every view of it
// follows them, so that no cache keeps a text or an answer of other numbers.
void tst_exercise::oneFingerprintPerStep_data()
{
    // The rows start from own() and withProperties(), so each new value must differ from the one
    // set there: M goes from 5 to 6, r from 20 to 21, P(m2) from 1002 to 167. An equal value would
    // leave the fingerprints alone and fail the row.
    QTest::addColumn<Change>("change");
    QTest::addColumn<QVector<Step>>("reached");
    const QVector<Step> fromKey { Step::Key,        Step::K,     Step::Cipher,
                                  Step::Decryption, Step::First, Step::Second };
    // Without a k in the call the old k = 3 is kept, so all steps stay done. A QVERIFY inside the
    // function only leaves the function itself, but the failure is recorded all the same.
    QTest::newRow("another g") << Change([](Exercise &e) {
        QVERIFY(e.setOwnNumbers(5, std::nullopt));
    }) << fromKey;
    // λ turns from 30 into 60. This is the one row that also reaches the pair, because the form of
    // λ is worked out from p and q before any g.
    QTest::newRow("λ as φ(n)") << Change([](Exercise &e) { e.setLambdaForm(LambdaForm::Totient); })
                               << (QVector<Step> { Step::Pair } + fromKey);
    // The received cipher text and P(m1) are numbers typed earlier, not links to the sender's
    // result. A new k or a new M therefore changes the sender's cipher text but neither the
    // decryption nor the properties.
    QTest::newRow("another k") << Change([](Exercise &e) { QVERIFY(e.setOwnNumbers(2, 4)); })
                               << QVector<Step> { Step::K, Step::Cipher };
    QTest::newRow("another M") << Change([](Exercise &e) { e.setInput(Input::Message, 6); })
                               << QVector<Step> { Step::Cipher };
    QTest::newRow("another received C")
            << Change([](Exercise &e) { e.setInput(Input::ReceivedCipher, 1002); })
            << QVector<Step> { Step::Decryption };
    QTest::newRow("another r") << Change([](Exercise &e) { e.setInput(Input::R, 21); })
                               << QVector<Step> { Step::First };
    QTest::newRow("another P(m2)") << Change([](Exercise &e) { e.setInput(Input::Pm2, 167); })
                                   << QVector<Step> { Step::Second };
}

void tst_exercise::oneFingerprintPerStep()
{
    QFETCH(Change, change);
    QFETCH(QVector<Step>, reached);
    const std::unique_ptr<Exercise> exercise = own(7, 11, 2, 3, 5);
    QVERIFY(exercise);
    withProperties(*exercise);
    // Takes both fingerprints of each step in the order of the table. The results are fetched anew
    // for each step, so the second call sees the exercise after the change.
    const auto prints = [&exercise] {
        QVector<QPair<QByteArray, QByteArray>> all;
        for (const StepInfo &step : exerciseSteps()) {
            const ExerciseResults &now = exercise->results();
            all.append({ stepNumbers(step.step, now), stepInputs(step.step, now) });
        }
        return all;
    };
    const auto before = prints();
    change(*exercise);
    const auto after = prints();
    for (const StepInfo &step : exerciseSteps()) {
        // The value of the enum serves as the index, which holds only while exerciseSteps() lists
        // the steps in the order of the enum, starting at 0.
        const int i = int(step.step);
        // A step that is no longer worked out would have nothing to compare, so a change must
        // leave each step done.
        QVERIFY2(step.done(exercise->results()), step.id);
        // What a view shows of a step is told by its numbers and more.
        QVERIFY(after[i].second.startsWith(after[i].first));
        // The equality is tested in both directions: a step in the list must change and a step
        // outside it must not. Too wide a fingerprint would throw away good answers, too narrow a
        // one would keep stale ones.
        QCOMPARE(after[i].first != before[i].first, reached.contains(step.step));
        if (reached.contains(step.step))
            QVERIFY(after[i].second != before[i].second);
    }
    // The check's answers go by the same numbers: λ by the pair's, the
    // others by their part's.
    for (const CheckStep &step : exercise->check().steps()) {
        const ExerciseResults &now = exercise->results();
        // The power of k belongs to the step of k although it is asked among the cipher text's
        // entries. It does not depend on M, so a student who only changes M keeps the answers
        // worked out for it.
        if (step.id == QLatin1String("lambda"))
            QCOMPARE(step.inputs, stepNumbers(Step::Pair, now));
        else if (step.group == QLatin1String("cipher/blinding"))
            QCOMPARE(step.inputs, stepNumbers(Step::K, now));
        else if (step.section == stepCheckTitle(Step::Key))
            QCOMPARE(step.inputs, stepNumbers(Step::Key, now));
    }
}

// The working's sections and the check's parts come from one table.
void tst_exercise::stepsFollowTheTable()
{
    // The string ids are keys, so a repeated one would make stepOf() ambiguous.
    QSet<QString> ids;
    for (const StepInfo &step : exerciseSteps()) {
        QVERIFY(!ids.contains(QLatin1String(step.id)));
        ids.insert(QLatin1String(step.id));
        QCOMPARE(stepOf(QLatin1String(step.id)), std::optional<Step>(step.step));
        // Addresses are compared, not contents: stepInfo() must return the entry of the table
        // itself, so that there is no second copy to fall out of step.
        QCOMPARE(&stepInfo(step.step), &step);
    }
    QCOMPARE(stepOf(QStringLiteral("nothing")), std::optional<Step>());

    // Without p and q there is nothing to work out, so an empty exercise shows no section at all.
    Exercise exercise;
    QVERIFY(exerciseSections(exercise.results()).isEmpty());
    // r, P(m), P(m1) and P(m2) are left empty, so the two properties are missing from the list
    // below.
    const std::unique_ptr<Exercise> worked = keyed(7, 11, 2, 3);
    QVERIFY(worked);
    worked->setInput(Input::Message, 5);
    worked->setInput(Input::ReceivedCipher, 167);
    QStringList shown;
    for (const WorkingSection &section : exerciseSections(worked->results()))
        shown << section.id + QLatin1Char(':') + section.title;
    QCOMPARE(shown,
             QStringList({ "pair:Шаги 1–2. Простые числа p и q",
                           "key:Шаги 3–4. Ключи (n, g) и (μ, λ)", "k:Шаг 5. Случайное число k",
                           "cipher:Шаги 6–7. Криптограмма P(M)",
                           "decryption:Шаги 8–9. Расшифровка" }));
    // Collects each heading once, in order of first appearance. Five sections of working become
    // three parts of the check, since λ is asked with the private key and the power of k with the
    // cipher text.
    QStringList parts;
    for (const CheckStep &step : worked->check().steps()) {
        if (!parts.contains(step.section))
            parts << step.section;
    }
    QCOMPARE(parts, QStringList({ "Закрытый ключ (μ, λ)", "Криптограмма P(M)", "Расшифровка" }));
}

// A wrong number that a known slip gives is told that slip, with its
// numbers and never the right one; any other wrong number gets the formula.
void tst_exercise::slipsAreNamed_data()
{
    // typed is a 64-bit number because some slips are products that were never reduced, far beyond
    // 32 bits for the largest key. word is a piece of the hint that names the slip. whole is empty
    // where the power is asked line by line.
    QTest::addColumn<int>("p");
    QTest::addColumn<int>("q");
    QTest::addColumn<int>("g");
    QTest::addColumn<LambdaForm>("form");
    QTest::addColumn<QString>("id");
    QTest::addColumn<qlonglong>("typed");
    QTest::addColumn<QString>("word");
    // The power asked as one entry («только ответ») rather than its lines.
    QTest::addColumn<QString>("whole");

    // The guide's key: n = 77, λ = 30, u = 5853, L(u) = μ = 76, P(5) = 167.
    const auto guide = [](const char *name, const char *id, qlonglong typed, const char *word,
                          LambdaForm form = LambdaForm::Lcm) {
        QTest::newRow(name) << 7 << 11 << 2 << form << QString::fromUtf8(id) << typed
                            << QString::fromUtf8(word) << QString();
    };
    // u = 5853 = 76 · 77 + 1, so reducing by n instead of n² leaves 1.
    guide("u mod n", "u", 1, "по модулю n = 77");
    // λ = 30 is 11110 in binary. Read from the other end it is 01111 = 15, and 2^15 = 32768 mod
    // 5929 = 3123.
    guide("u, bits from the wrong end", "u", 3123, "с другого конца");
    guide("binary from the wrong end", "u/binary", 1111, "с другого конца");
    // Bit 4 stands for 2^16 = 65536, which should have been reduced to 317.
    guide("square not reduced", "u/bit/4/square", 65536, "не приведён");
    // The product up to bit 3 is 4 · 16 · 256 = 16384, which should have been reduced to 4526.
    guide("product not reduced", "u/bit/3/product", 16384, "не приведено");
    guide("λ = φ", "lambda", 60, "φ(n)");
    // The same 30 that is right under the default form is a slip here, as the exercise asks for
    // φ(n) = 60.
    guide("λ = НОК under φ", "lambda", 30, "НОК", LambdaForm::Totient);
    // 5852 is divisible by 77, so a student who writes down the remainder instead of the quotient
    // gets 0.
    guide("L(u) as a remainder", "lu", 0, "остаток");
    guide("L(u) without − 1", "lu", 77, "вычитают 1");
    guide("μ inverted mod n²", "mu", inverseWorking(76, 5929).inverse, "по модулю n²");
    guide("Euclid x with the wrong sign", "euclid/2/coefficient", 1, "знак");
    // 167 = 2 · 77 + 13, the cipher text reduced by n where n² was meant.
    guide("P(M) mod n", "cipher/c", 13, "по модулю n = 77");
    // L(c^λ) = 72 and μ = 76, so the unreduced product is 5472, while 5472 mod 77 = 5. The next
    // row types the 72 itself, before μ has been applied.
    guide("D without mod n", "decryption/decrypted", 5472, "не приведено");
    guide("D without μ", "decryption/decrypted", 72, "μ");
    // L(u) = 76 ≡ −1: Euclid's last x is −1, μ = −1 mod 77 = 76.
    guide("μ typed as x, not reduced", "mu", -1, "не приведён по модулю n");
    // 1440 instead of 54. The row after it types 77 instead of 0.
    guide("(r · m) without mod n", "first/right", 20 * 72, "не приведено");
    guide("(m1 + m2) without mod n", "second/right", 5 + 72, "не приведена");
    // c^λ with φ(n) = 60 in place of λ = 30, line by line and as one entry.
    guide("c^φ in place of c^λ", "decryption/power", powMod(167, 60, 5929), "φ(n)");
    guide("g^φ in place of g^λ", "u", powMod(2, 60, 5929), "φ(n)");
    // φ(n) = 60 is 111100 in binary. The entry takes the digits as a decimal number, so this is
    // one hundred and eleven thousand one hundred.
    guide("binary of φ in place of λ", "decryption/power/binary", 111100, "φ(n)");
    // The same slip as two rows above, now with the power as a single entry: the hint must name
    // φ(n) even when there are no lines to show where the exponent went wrong.
    QTest::newRow("c^φ as one entry")
            << 7 << 11 << 2 << LambdaForm::Lcm << QStringLiteral("decryption/power")
            << qlonglong(powMod(167, 60, 5929)) << QStringLiteral("φ(n)")
            << QStringLiteral("decryption/power");

    // The largest key, worked out here by the core's arithmetic.
    const KeyWorking key = keyWorking(97, 89, 2);
    // cipherWorking() and decryptionWorking() take a PaillierKey, so one is filled in from the
    // working, with μ taken from its inverse.
    PaillierKey made;
    made.n = key.n;
    made.nSquared = key.nSquared;
    made.lambda = key.lambda;
    made.g = key.g;
    made.mu = key.mu.inverse;
    // k = 3 and M = 1234 must stay equal to what slipsAreNamed() passes to own() for this pair, or
    // the slips worked out here would belong to another exercise.
    const CipherWorking cipher = cipherWorking(made, 3, 1234);
    const DecryptionWorking decryption = decryptionWorking(made, cipher.c);
    const auto large = [&](const char *name, const char *id, qlonglong typed, const char *word) {
        QTest::newRow(name) << 97 << 89 << 2 << LambdaForm::Lcm << QString::fromUtf8(id) << typed
                            << QString::fromUtf8(word) << QString();
    };
    large("97 · 89: u mod n", "u", powMod(2, key.lambda, key.n), "по модулю n = 8633");
    large("97 · 89: λ = φ", "lambda", 96 * 88, "φ(n)");
    large("97 · 89: μ not inverted", "mu", key.l, "обратн");
    large("97 · 89: k^n mod n", "cipher/blinding", powMod(3, key.n, key.n), "по модулю n");
    // Both factors are residues below n² = 74528689, so their product can pass 32 bits. The cast
    // has to stand before the multiplication.
    large("97 · 89: P(M) not reduced", "cipher/c",
          qlonglong(cipher.messagePower) * cipher.blindingPower, "не приведено");
    large("97 · 89: c^λ mod n", "decryption/power", powMod(cipher.c, key.lambda, key.n),
          "по модулю n");
    large("97 · 89: D without mod n", "decryption/decrypted",
          qlonglong(decryption.l) * decryption.mu, "не приведено");
    large("97 · 89: L as a remainder", "decryption/l", 0, "остаток");
}

void tst_exercise::slipsAreNamed()
{
    QFETCH(int, p);
    QFETCH(int, q);
    QFETCH(int, g);
    QFETCH(LambdaForm, form);
    QFETCH(QString, id);
    QFETCH(qlonglong, typed);
    QFETCH(QString, word);
    QFETCH(QString, whole);
    // The pair decides the message: 5 for the guide's key and 1234 for 97 · 89, matching the
    // numbers the rows were worked out with.
    const std::unique_ptr<Exercise> exercise = own(p, q, g, 3, p == 7 ? 5 : 1234, form);
    QVERIFY(exercise);
    withProperties(*exercise);
    // Must come before the step is looked up, since the form of asking decides which steps exist
    // and what they hold.
    if (!whole.isEmpty())
        exercise->check().setAnswerOnly(whole, true);
    const std::optional<CheckStep> step = stepNamed(*exercise, id);
    QVERIFY2(step, qPrintable(id));
    // Guards the table itself: a slip that happened to equal the right number would test nothing.
    QVERIFY(step->expected != typed);
    QVERIFY(exercise->check().judge(*step, QString::number(typed)));
    QCOMPARE(exercise->check().answer(id).current, CheckResult::Wrong);
    const QString hint = exercise->check().wrongHint(*step, typed);
    QVERIFY2(hint.contains(word), qPrintable(hint));
    // The step's own hint is the general formula. A different text shows that the slip was
    // recognised, not just that the wanted word occurs in the formula.
    QVERIFY(wrongHint(*step, typed) != step->hint);
    // Matches the right answer only as a whole number. The lookarounds keep a right answer of 5
    // from being found inside 5929 or 5472, which a hint may well quote.
    const QRegularExpression right(QStringLiteral("(?<![0-9])%1(?![0-9])")
                                           .arg(QRegularExpression::escape(answerText(*step))));
    QVERIFY2(!right.match(hint).hasMatch(), qPrintable(hint));
    // The report keeps the slip of the first entry.
    for (const CheckResult &result : exercise->check().results()) {
        if (result.id == id)
            QCOMPARE(result.firstSlip, hint);
    }
    // A number no slip gives is told the formula.
    QCOMPARE(wrongHint(*step, step->expected + 100000), step->hint);
    QCOMPARE(exercise->check().wrongHint(*step, step->expected + 100000),
             exercise->check().filled(step->hint));
}

// A power is asked as the exponent in binary and each bit's square and
// product, its last product being the power; Euclid's rows without the x
// of the zero row; either as one entry on request, sharing its answer.
void tst_exercise::powersAndEuclidLineByLine()
{
    const std::unique_ptr<Exercise> exercise = own(7, 11, 2, 3, 5);
    QVERIFY(exercise);
    QStringList ids = idsOf(*exercise);
    // λ is asked first, so the lines of u cannot start at 0.
    const int from = ids.indexOf(QStringLiteral("u/binary"));
    QVERIFY(from > 0);
    QCOMPARE(ids.mid(from, 10),
             QStringList({ "u/binary", "u/bit/1/square", "u/bit/1/product", "u/bit/2/square",
                           "u/bit/2/product", "u/bit/3/square", "u/bit/3/product", "u/bit/4/square",
                           "u", "lu" }));
    // 30 = 16 + 8 + 4 + 2. The squares are 4, 16, 256 and 65536 mod 5929 = 317; the products run
    // 4, 64, 16384 mod 5929 = 4526, and 4526 · 317 mod 5929 = 5853. That last product carries the
    // id u and not that of a bit, because it is the power itself.
    QCOMPARE(stepNamed(*exercise, QStringLiteral("u/binary"))->expected, 11110);
    QCOMPARE(stepNamed(*exercise, QStringLiteral("u/bit/4/square"))->expected, 317);
    QCOMPARE(stepNamed(*exercise, QStringLiteral("u/bit/3/product"))->expected, 4526);
    QCOMPARE(stepNamed(*exercise, QStringLiteral("u"))->expected, 5853);
    QVERIFY(exercise->check().judge(*stepNamed(*exercise, QStringLiteral("u/binary")),
                                    QStringLiteral("11110")));
    QCOMPARE(exercise->check().answer(QStringLiteral("u/binary")).current, CheckResult::Right);
    // L(u) = 76 ≡ −1: Euclid's rows (77, 0), (76, 1), (1, −1), (0, 77).
    const int euclid = ids.indexOf(QStringLiteral("euclid/1/quotient"));
    QCOMPARE(ids.mid(euclid, 6),
             QStringList({ "euclid/1/quotient", "euclid/2/remainder", "euclid/2/quotient",
                           "euclid/2/coefficient", "euclid/3/remainder", "mu" }));

    // u is answered while it is the last line of its power. Because the single entry has the same
    // id, the answer must still count as right after the switch below.
    QVERIFY(exercise->check().judge(*stepNamed(*exercise, QStringLiteral("u")),
                                    QStringLiteral("5853")));
    exercise->check().setAnswerOnly(QStringLiteral("u"), true);
    exercise->check().setAnswerOnly(QStringLiteral("mu"), true);
    ids = idsOf(*exercise);
    QVERIFY(!ids.contains(QStringLiteral("u/binary")));
    QVERIFY(!ids.contains(QStringLiteral("euclid/1/quotient")));
    QCOMPARE(ids.mid(0, 4), QStringList({ "lambda", "u", "lu", "mu" }));
    QCOMPARE(stepNamed(*exercise, QStringLiteral("u"))->label, QStringLiteral("u"));
    QCOMPARE(exercise->check().answer(QStringLiteral("u")).current, CheckResult::Right);
    // The cipher text's part is headed by its formula in either form.
    QVERIFY(stepNamed(*exercise, QStringLiteral("cipher/message/binary"))
                    ->note.startsWith(QString::fromUtf8("P(M) = g^{M} · k^{n} mod n²")));
    exercise->check().setAnswerOnly(QStringLiteral("cipher/message"), true);
    QVERIFY2(stepNamed(*exercise, QStringLiteral("cipher/message"))
                     ->note.startsWith(QString::fromUtf8("P(M) = g^{M} · k^{n} mod n²")),
             qPrintable(stepNamed(*exercise, QStringLiteral("cipher/message"))->note));
}

void tst_exercise::scoreFollowsTheEntries()
{
    const std::unique_ptr<Exercise> exercise = own(7, 11, 2, 3, 5);
    QVERIFY(exercise);
    // The number of steps depends on the form in which powers are asked, so the expected text is
    // built from it instead of a fixed count.
    const int all = exercise->check().steps().size();
    const CheckStep lambda = *stepNamed(*exercise, QStringLiteral("lambda"));
    const CheckStep lu = *stepNamed(*exercise, QStringLiteral("lu"));
    const CheckStep c = *stepNamed(*exercise, QStringLiteral("cipher/c"));
    QVERIFY(exercise->check().judge(lambda, QStringLiteral("30")));
    // 75 is wrong and 76 right at the second try. The step is finished but does not count as right
    // at the first attempt. The cipher text, wrong with 13 and then shown, counts both as tried
    // and as shown.
    QVERIFY(exercise->check().judge(lu, QStringLiteral("75")));
    exercise->check().edit(lu, QStringLiteral("76"));
    QVERIFY(exercise->check().judge(lu, QStringLiteral("76")));
    QVERIFY(exercise->check().judge(c, QStringLiteral("13")));
    exercise->check().reveal(c);
    // «Показать» on a step already right changes nothing.
    exercise->check().reveal(lambda);
    QCOMPARE(exercise->check().answer(lambda.id).current, CheckResult::Right);
    // λ, L(u) and the cipher text were tried, and only λ was right at once: 1 of 3. All three are
    // finished, so all − 3 remain.
    QCOMPARE(CheckSession::scoreText(exercise->check().score()),
             QString::fromUtf8("Верно с первой попытки: 1 из 3, показано: 1, осталось: %1")
                     .arg(all - 3));
}

// No line, note or hint, of any entry in either form, for any slip or any
// other wrong number, holds the number of an entry still blank: only the
// given numbers, the number typed, and the letters of what is still to find.
void tst_exercise::hintsGiveNothingAway_data()
{
    // The rows vary the size of the numbers and the form of λ, because a hint could leak an answer
    // in one of them and hide it in another, where the answer is small enough to pass as a given
    // number.
    QTest::addColumn<int>("p");
    QTest::addColumn<int>("q");
    QTest::addColumn<int>("g");
    QTest::addColumn<int>("k");
    QTest::addColumn<int>("m");
    QTest::addColumn<LambdaForm>("form");
    QTest::newRow("the guide's key") << 7 << 11 << 2 << 3 << 5 << LambdaForm::Lcm;
    QTest::newRow("the guide's key, λ = φ(n)") << 7 << 11 << 2 << 3 << 5 << LambdaForm::Totient;
    QTest::newRow("13 · 17, g = 4886") << 13 << 17 << 4886 << 11 << 42 << LambdaForm::Lcm;
    QTest::newRow("97 · 89") << 97 << 89 << 2 << 3 << 1234 << LambdaForm::Lcm;
}

void tst_exercise::hintsGiveNothingAway()
{
    QFETCH(int, p);
    QFETCH(int, q);
    QFETCH(int, g);
    QFETCH(int, k);
    QFETCH(int, m);
    QFETCH(LambdaForm, form);
    const std::unique_ptr<Exercise> exercise = own(p, q, g, k, m, form);
    QVERIFY(exercise);
    withProperties(*exercise);
    const int64_t n = int64_t(p) * q;
    const int64_t totient = int64_t(p - 1) * (q - 1);
    // Writes the number in binary, turns the digits round and reads them again: 20 = 10100 becomes
    // 00101 = 5. The hint for bits taken from the wrong end may quote such an exponent.
    const auto mirrored = [](int64_t value) {
        QString bits = QString::number(value, 2);
        std::reverse(bits.begin(), bits.end());
        return bits.toLongLong(nullptr, 2);
    };
    // Given, or worked out from the given alone: the primes, the key's n,
    // n² and g, k, M, the cipher texts and r typed, both forms of λ's
    // formula, an exponent read backwards, and the small numbers of row and
    // bit indices, the exponent each bit stands for and the formulas' own
    // 1s and 2s.
    QSet<int64_t> given { p,           q,
                          p - 1,       q - 1,
                          n,           n * n,
                          g,           k,
                          m,           exercise->cipherText(),
                          20,          1002,
                          totient,     std::lcm(int64_t(p - 1), int64_t(q - 1)),
                          mirrored(m), mirrored(n),
                          mirrored(20) };
    // The price of letting small numbers through is that an answer up to 20, such as the guide's
    // decrypted 5, is not watched for. The larger keys make up for part of that.
    for (int64_t small = 0; small <= 20; ++small)
        given.insert(small);
    // The exponent each bit stands for, 2, 4, 8 …
    for (int bit = 0; bit < 31; ++bit)
        given.insert(int64_t(1) << bit);
    // All steps come straight from the results, line by line. The two checks after it make sure
    // that the list is long and reaches the last property; an empty list would pass the rest of
    // the test.
    const QVector<CheckStep> all = checkSteps(exercise->results());
    QVERIFY(all.size() > 40);
    QVERIFY(std::any_of(all.begin(), all.end(),
                        [](const CheckStep &step) { return step.id == "second/right"; }));
    // Absolute values are used on both sides, since the search below sees digits and not signs:
    // Euclid's −139 would appear in a text as 139.
    QSet<int64_t> blank;
    for (const CheckStep &step : all) {
        if (!given.contains(std::abs(step.expected)))
            blank.insert(std::abs(step.expected));
    }
    static const QRegularExpression digits(QStringLiteral("[0-9]+"));
    // Returns an empty string when the text is in order, otherwise a description for the failure
    // message. It compares whole runs of digits, and the number the student typed is let through
    // because a hint may repeat it.
    const auto holdsNoBlank = [&](const QString &text, int64_t typed, const QString &where) {
        QRegularExpressionMatchIterator found = digits.globalMatch(text);
        while (found.hasNext()) {
            const qlonglong number = found.next().captured().toLongLong();
            if (number != std::abs(typed) && blank.contains(number))
                return QStringLiteral("%1: %2 in «%3»").arg(where).arg(number).arg(text);
        }
        return QString();
    };
    int hints = 0;
    for (const CheckStep &step : all) {
        // Nothing has been typed for the line itself. Passing expected + 1 keeps the right number
        // from being the one that is let through.
        QString fault = holdsNoBlank(exercise->check().filled(step.before + step.note),
                                     step.expected + 1, step.id + QStringLiteral(" line"));
        QVERIFY2(fault.isEmpty(), qPrintable(fault));
        // Three sorts of wrong entry are tried: the neighbour of the right number, one far away
        // that should get the formula, and each known slip. Nothing is judged or shown in this
        // test, so all the answers stay blank throughout.
        QVector<int64_t> wrong { step.expected + 1, step.expected + 100000 };
        for (const Slip &slip : step.slips)
            wrong.append(slip.value);
        for (int64_t typed : std::as_const(wrong)) {
            fault = holdsNoBlank(exercise->check().wrongHint(step, typed), typed, step.id);
            QVERIFY2(fault.isEmpty(), qPrintable(fault));
            ++hints;
        }
    }
    // Two hints per step come from the fixed wrong numbers alone. Having more proves that at least
    // one slip was tried as well.
    QVERIFY(hints > all.size() * 2);
}

// A number found, right or shown, is written out in every later hint and
// line; a letter stands for it until then, and never as «L(u) = L(u)».
void tst_exercise::hintsWriteOutWhatIsFound()
{
    const std::unique_ptr<Exercise> exercise = own(13, 17, 4886, 11, 42);
    QVERIFY(exercise);
    // The steps are copied once, before anything is found. They can be reused later because the
    // check fills in the numbers when the text is asked for.
    const CheckStep lu = *stepNamed(*exercise, QStringLiteral("lu"));
    const CheckStep first = *stepNamed(*exercise, QStringLiteral("euclid/1/quotient"));
    QCOMPARE(exercise->check().wrongHint(lu, 1),
             QString::fromUtf8("L(u) = (u − 1) / n = (u − 1) / 221: u − 1 делится на n нацело"));
    QVERIFY(exercise->check()
                    .filled(first.note)
                    .contains(QString::fromUtf8(
                            "для n = 221 и L(u): строка 0 — остаток 221, x = 0; строка 1 — "
                            "остаток L(u), x = 1")));
    exercise->check().reveal(*stepNamed(*exercise, QStringLiteral("u")));
    // 30719 / 221 = 139, with u = 30720 shown just before. One number was revealed and the other
    // answered, and both kinds must be written out from here on.
    QVERIFY(exercise->check().judge(lu, QStringLiteral("139")));
    QCOMPARE(exercise->check().wrongHint(lu, 1),
             QString::fromUtf8("L(u) = (u − 1) / n = (30720 − 1) / 221: u − 1 делится на n "
                               "нацело"));
    QVERIFY(exercise->check()
                    .filled(first.note)
                    .contains(QString::fromUtf8(
                            "для n = 221 и L(u) = 139: строка 0 — остаток 221, x = 0; "
                            "строка 1 — остаток 139, x = 1")));
    QCOMPARE(exercise->check().wrongHint(first, 2),
             QString::fromUtf8("частное строки 1 = 221 / 139 нацело"));
    // A square reads as one number: the base times itself, then a power
    // in brackets, or the number it was found to be.
    const CheckStep square = *stepNamed(*exercise, QStringLiteral("u/bit/1/square"));
    QCOMPARE(exercise->check().filled(square.before),
             QString::fromUtf8("бит 1: 4886^{2} = 4886 · 4886 mod 48841 = "));
    // The second square builds on the first. While that one is blank it stands as (4886^{2})²;
    // once it is shown, the line reads 38588², as 4886² mod 48841 = 38588.
    const CheckStep next = *stepNamed(*exercise, QStringLiteral("u/bit/2/square"));
    QCOMPARE(exercise->check().filled(next.before),
             QString::fromUtf8("бит 2: 4886^{4} = (4886^{2})² mod 48841 = "));
    exercise->check().reveal(square);
    QCOMPARE(exercise->check().filled(next.before),
             QString::fromUtf8("бит 2: 4886^{4} = %1").arg(powMod(4886, 2, 48841))
                     + QString::fromUtf8("² mod 48841 = "));
}

// A first entry judged or shown stays in «из N» and in the report whatever
// form its power is asked in afterwards.
void tst_exercise::everyFirstEntryCounts()
{
    const std::unique_ptr<Exercise> exercise = own(7, 11, 2, 3, 5);
    QVERIFY(exercise);
    const CheckStep binary = *stepNamed(*exercise, QStringLiteral("u/binary"));
    const CheckStep square = *stepNamed(*exercise, QStringLiteral("u/bit/1/square"));
    const int asked = exercise->check().steps().size();
    // One entry is judged wrong and another is shown without being tried, so the two kinds can be
    // told apart in the counts.
    QVERIFY(exercise->check().judge(binary, QStringLiteral("1111")));
    exercise->check().reveal(square);
    const auto counted = [&] {
        const CheckScore score = exercise->check().score();
        return QVector<int>({ score.right, score.tried, score.shown, score.left });
    };
    // The wrong binary entry counts as tried but is still to be done; the shown square is done but
    // was never tried. That leaves asked − 1.
    QCOMPARE(counted(), QVector<int>({ 0, 1, 1, asked - 1 }));
    exercise->check().setAnswerOnly(QStringLiteral("u"), true);
    const int wholeAsked = exercise->check().steps().size();
    // None of the steps asked in this form has been answered, so all of them remain. The tried and
    // shown entries of the other form still count.
    QCOMPARE(counted(), QVector<int>({ 0, 1, 1, wholeAsked }));
    const CheckStep u = *stepNamed(*exercise, QStringLiteral("u"));
    QVERIFY(exercise->check().judge(u, QStringLiteral("5853")));
    QCOMPARE(counted(), QVector<int>({ 1, 2, 1, wholeAsked - 1 }));
    // The report lists the entries of both forms, each as typed.
    QStringList listed;
    for (const CheckResult &result : exercise->check().results()) {
        if (result.first != CheckResult::Unchecked)
            listed << result.id + QLatin1Char('=') + result.firstEntry;
    }
    // The steps asked now come first, followed by the answered ones of the other form. A shown
    // step has no first entry, so nothing follows its equals sign.
    QCOMPARE(listed, QStringList({ "u=5853", "u/binary=1111", "u/bit/1/square=" }));
    // Going back to the lines must bring back their answers, not start them anew.
    exercise->check().setAnswerOnly(QStringLiteral("u"), false);
    // u, the last line now, is right: two lines fewer to do.
    QCOMPARE(counted(), QVector<int>({ 1, 2, 1, asked - 2 }));
    QCOMPARE(checkScore(exercise->check().results()).tried, 2);
    QCOMPARE(CheckSession::scoreText(exercise->check().score()),
             QString::fromUtf8("Верно с первой попытки: 1 из 2, показано: 1, осталось: %1")
                     .arg(asked - 2));
    // Every number found says so.
    for (const CheckStep &step : exercise->check().steps())
        exercise->check().reveal(step);
    // u stays the one answer right at first, since revealing a right step changes nothing. Each
    // other step counts as shown: asked − 2 from the loop and the square from before. The binary
    // entry is now both tried and shown.
    QCOMPARE(CheckSession::scoreText(exercise->check().score()),
             QString::fromUtf8("Все числа найдены: верно с первой попытки 1 из 2, показано: %1")
                     .arg(asked - 2 + 1));
}

// A text that is no number is explained and never judged; a number of
// either minus is judged as typed.
void tst_exercise::entriesAreExplained_data()
{
    // An empty text in said means that the student is told nothing, either because the entry is in
    // order or, for a lone minus, because typing has only begun.
    QTest::addColumn<QString>("id");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("said");
    QTest::newRow("decimal point") << "lambda" << "30.01"
                                   << "«30.01» — не целое число: только цифры 0–9.";
    // This has 19 digits, one more than allowed. Any number of up to 18 digits fits into the 64
    // bits it is read into, so the limit rules out overflow.
    QTest::newRow("too long") << "lambda" << "1234567890123456789"
                              << "Не больше 18 цифр: в числах этой работы их меньше.";
    QTest::newRow("16 digits") << "lambda" << "1234567890123456" << "";
    QTest::newRow("binary 2") << "u/binary" << "11120" << "В двоичной записи только цифры 0 и 1.";
    // The first of these rows uses the typographic minus sign, the second the hyphen of the
    // keyboard. Both count as a minus, while the longer dash in the third does not.
    QTest::newRow("minus sign in μ") << "mu" << "−1" << "";
    QTest::newRow("hyphen in x") << "euclid/2/coefficient" << "-1" << "";
    QTest::newRow("dash in x") << "euclid/2/coefficient" << "–1"
                               << "«–1» — не целое число: только цифры 0–9, а перед "
                                  "отрицательным — минус «-».";
    QTest::newRow("a lone minus") << "mu" << "-" << "";
}

void tst_exercise::entriesAreExplained()
{
    QFETCH(QString, id);
    QFETCH(QString, typed);
    QFETCH(QString, said);
    const std::unique_ptr<Exercise> exercise = own(7, 11, 2, 3, 5);
    QVERIFY(exercise);
    if (id == QLatin1String("mu"))
        exercise->check().setAnswerOnly(id, true);
    const CheckStep step = *stepNamed(*exercise, id);
    QCOMPARE(entryFault(step, typed), said);
    int64_t value = 0;
    // readEntry() sees only the text and not the step, so the rule that a binary entry has only 0
    // and 1 belongs to entryFault(). judge() must agree with readEntry() on what counts as a
    // number.
    const bool number = readEntry(typed, value);
    QCOMPARE(exercise->check().judge(step, typed), number);
    // The record keeps the text as typed, including which kind of minus was used, and not the
    // number read from it.
    if (number)
        QCOMPARE(exercise->check().answer(id).firstEntry, typed);
}

// The exercise has no widgets, so a QCoreApplication is enough and the test runs without a
// display. The moc file is included below because the Q_OBJECT class is defined in this source and
// not in a header.
QTEST_GUILESS_MAIN(tst_exercise)
#include "tst_exercise.moc"
