// SPDX-FileCopyrightText: 2026 Seed 7dcfeea5 maintainers
// SPDX-License-Identifier: MIT
#include "classpack.h"
#include "hostileinput.h"
#include "literal.h"
#include "mainwindow.h"
#include "paillier.h"
#include "referencekey.h"
#include "seededdraws.h"
#include "workingwindow.h"

#include <QtWidgets>

#include <benchmark/benchmark.h>

#include <chrono>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

// Each handler of the window on its worst input among all keys built from
// primes below 100, and on the hostile inputs (wrapping keys, extreme
// entries), side by side with the classroom algorithms that the handler
// would run on the same input. The handlers are invoked as the form's
// signals invoke them, on a window that is not shown; repeated calls on one
// input leave the labels' texts unchanged after the first, which the labels
// then skip (about a microsecond per label that really changes). The
// classroom side is the bare arithmetic, without any widget. Where the
// classroom algorithm never ends or traps on an input it is not run, and the
// table says so.
namespace {

MainWindow *window = nullptr;

// A call that did not happen (a slot renamed in the window) would time
// nothing and print a figure all the same: it ends the run instead.
void called(bool done, const char *slot)
{
    if (!done) {
        std::fprintf(stderr, "bench_handlers: the window has no slot %s\n", slot);
        std::exit(1);
    }
}

void invoke(const char *slot, const QString &text)
{
    called(QMetaObject::invokeMethod(window, slot, Qt::DirectConnection, Q_ARG(QString, text)),
           slot);
}

void invoke(const char *slot)
{
    called(QMetaObject::invokeMethod(window, slot, Qt::DirectConnection), slot);
}

struct Key
{
    int32_t p, q;
    uint seed;
};

// p and q typed, as the entries hand them to the window.
void typePrimes(const Key &key)
{
    invoke("on_pLineEdit_textChanged", QString::number(key.p));
    invoke("on_qLineEdit_textChanged", QString::number(key.q));
}

// The record as the road leaves it for the key (p, q): n, lambda, n^2 from
// the program, then g, mu and k from draws seeded with seed, which stands
// as the teacher's seed so that no click seeds from the clock.
literal::Key useKey(const Key &key)
{
    typePrimes(key);
    setDrawSeed(key.seed);
    seedRandom(key.seed);
    invoke("on_generateGPushButton_clicked");
    seedRandom(key.seed + 1);
    invoke("on_generatePushButton_clicked");
    return referenceKey(state);
}

// The first seed from which the key (p, q) gets a mu and a k, so that the
// entries' handlers run all their steps instead of stopping at a missing
// key field.
Key completeKey(int32_t p, int32_t q)
{
    for (uint seed = 1;; seed += 2) {
        useKey({ p, q, seed });
        if (state.mu != 0 && state.k != 0)
            return { p, q, seed };
        if (seed > 1000)
            return { p, q, 1 };
    }
}

// One handler on one input: how to prepare the record, the handler call,
// and the classroom computation for the same input (empty when it never
// ends or traps, with the reason in note).
struct Case
{
    std::string handler;
    std::string input;
    std::function<void()> setup;
    std::function<void()> ours;
    std::function<void()> literal;
    std::string note;
    // Over a set of inputs each side is measured on its own worst one.
    std::function<void()> literalSetup = {};
    std::string detail = {};
    // Run after each call, untimed: what the call left to do in later turns.
    std::function<void()> after = {};
    // Instead of ours: a call that times itself and returns the seconds.
    std::function<double()> manual = {};
};

double secondsOf(const std::function<void()> &run, int repeats)
{
    double best = 1e9;
    for (int i = 0; i < repeats; ++i) {
        const auto start = std::chrono::steady_clock::now();
        run();
        const std::chrono::duration<double> spent = std::chrono::steady_clock::now() - start;
        best = std::min(best, spent.count());
    }
    return best;
}

size_t slowestOf(const std::vector<Case> &candidates, std::function<void()> Case::*run)
{
    size_t worst = 0;
    double worstTime = -1;
    for (size_t i = 0; i < candidates.size(); ++i) {
        candidates[i].setup();
        const double time = secondsOf(candidates[i].*run, 5);
        if (time > worstTime) {
            worst = i;
            worstTime = time;
        }
    }
    return worst;
}

// The handler on the input of the set where it takes longest, against the
// classroom computation on the input where that takes longest.
Case slowest(const std::vector<Case> &candidates, const std::string &set)
{
    const Case &ours = candidates[slowestOf(candidates, &Case::ours)];
    const Case &literal = candidates[slowestOf(candidates, &Case::literal)];
    Case worst = ours;
    worst.input = set;
    worst.detail = "handler's worst: " + ours.input + "; classroom's worst: " + literal.input;
    worst.literal = literal.literal;
    worst.literalSetup = literal.setup;
    return worst;
}

std::string keyName(const Key &key)
{
    return "p=" + std::to_string(key.p) + " q=" + std::to_string(key.q);
}

// Why the classroom key generation does not finish on a hostile key, if it
// does not: n of 1 or -1 leaves no acceptable base, n^2 = 0 divides by zero,
// a negative lambda never shifts down to 0.
std::string keyGenerationFate(const Key &key)
{
    const int32_t n = int32_t(uint32_t(key.p) * uint32_t(key.q));
    const int32_t nSquared = int32_t(uint32_t(n) * uint32_t(n));
    if (n == 1 || n == -1)
        return "never ends: no base is ever accepted";
    if (nSquared == 0)
        return "never ends or divides by zero: gcd(g, 0) = g, and powMod by 0 traps";
    if (key.q == -2147483647)
        return "never ends: lambda is negative";
    // Now that a base with mu = 0 is refused, the classroom's draw may search
    // for an inverse all the way up to n several times over: minutes.
    if (n <= 0)
        return "not run: n = " + std::to_string(n) + " is no key, and the draw has no bound";
    if (n > 10'000'000)
        return "not run: every draw searches for mu up to n = " + std::to_string(n);
    return {};
}

void addPrimeEntryCases(std::vector<Case> &cases)
{
    std::vector<Case> p;
    for (int value = 0; value <= 100; ++value) {
        const QString text = QString::number(value);
        p.push_back({ "pLineEdit",
                      "p=" + std::to_string(value),
                      [] {},
                      [text] { invoke("on_pLineEdit_textChanged", text); },
                      [text] { benchmark::DoNotOptimize(literal::isPrime(text.toInt())); },
                      {} });
    }
    cases.push_back(slowest(p, "p from 0 to 100"));

    for (const char *text :
         { "2147483647", "2147483629", "1056139499", "2147483645", "-2147483648" }) {
        const QString q = QString::fromLatin1(text);
        cases.push_back({ "qLineEdit",
                          std::string("q=") + text,
                          [] {},
                          [q] { invoke("on_qLineEdit_textChanged", q); },
                          [q] { benchmark::DoNotOptimize(literal::isPrime(q.toInt())); },
                          {} });
    }
}

Case keyGenerationCase(const Key &key, std::string note)
{
    return { "generateGPushButton",
             keyName(key),
             [key] { typePrimes(key); },
             [key] {
                 setDrawSeed(key.seed);
                 seedRandom(key.seed);
                 invoke("on_generateGPushButton_clicked");
             },
             note.empty() ? std::function<void()>([key] {
                 seedRandom(key.seed);
                 literal::Key record = literal::keyFor(key.p, key.q);
                 literal::drawG(record, nextRandom);
                 benchmark::DoNotOptimize(record);
             })
                          : std::function<void()>(),
             note };
}

Case kGenerationCase(const Key &key, std::string note)
{
    return { "generatePushButton",
             keyName(key),
             [key] { useKey(key); },
             [key] {
                 seedRandom(key.seed + 1);
                 invoke("on_generatePushButton_clicked");
             },
             note.empty() ? std::function<void()>([key] {
                 const int32_t n = int32_t(uint32_t(key.p) * uint32_t(key.q));
                 seedRandom(key.seed + 1);
                 benchmark::DoNotOptimize(literal::drawK(n, nextRandom));
             })
                          : std::function<void()>(),
             note };
}

void addGenerationCases(std::vector<Case> &cases)
{
    const std::vector<int32_t> primes = literal::primesBelow100();
    std::vector<Case> g, k, refused;
    for (int32_t p : primes) {
        for (int32_t q : primes) {
            if (!literal::hasKey(p, q)) {
                // No base is ever acceptable for these pairs, so the
                // classroom's draw would never end; what is compared is the
                // refusal itself.
                Case refusal = keyGenerationCase({ p, q, 1 }, {});
                refusal.literal = [p, q] { benchmark::DoNotOptimize(literal::hasKey(p, q)); };
                refused.push_back(refusal);
                continue;
            }
            for (uint seed = 1; seed <= 3; ++seed) {
                g.push_back(keyGenerationCase({ p, q, seed }, {}));
                k.push_back(kGenerationCase({ p, q, seed }, {}));
            }
        }
    }
    cases.push_back(slowest(g, "all keys from primes below 100"));
    cases.push_back(slowest(refused, "all pairs below 100 without a key"));
    cases.push_back(slowest(k, "all keys from primes below 100"));
    for (const HostileKey &hostile : hostileKeys) {
        const Key key = { hostile.p, QByteArray(hostile.q).toInt(), 7 };
        const std::string fate = keyGenerationFate(key);
        cases.push_back(keyGenerationCase(key, fate));
        const int32_t n = int32_t(uint32_t(key.p) * uint32_t(key.q));
        std::string kFate;
        if (n == 1 || n == -1)
            kFate = "never ends: every k is 0";
        cases.push_back(kGenerationCase(key, kFate));
    }
}

// The other operand of a property typed into its entry, as a student types
// it: the exercise reads the entries, never the record. Cleared first, so
// that the entry's handler runs even when an earlier case left the same
// text there.
void typeOperand(const char *entry, const QString &text)
{
    QLineEdit *edit = window->findChild<QLineEdit *>(entry);
    edit->clear();
    edit->setText(text);
}

// A row that timed a handler whose property stays uncomputed would time
// nothing of the property: the set-up is tried once with a number the
// property takes, and the run ends unless the property is there.
void requireProperty(const char *slot, const char *value, bool second)
{
    invoke(slot, QString::fromLatin1(value));
    const ExerciseResults &results = window->exercise().results();
    if (second ? !results.second : !results.first) {
        std::fprintf(stderr, "bench_handlers: %s computes no property after its set-up\n", slot);
        std::exit(1);
    }
}

// A case of the entries' handlers, whose classroom side is run only when it
// finishes: a negative exponent never shifts down to 0.
void addEntryCase(std::vector<Case> &cases, const char *handler, const std::string &input,
                  std::function<void()> setup, std::function<void()> ours, bool finishes,
                  std::function<void()> literal)
{
    cases.push_back({ handler, input, std::move(setup), std::move(ours),
                      finishes ? std::move(literal) : std::function<void()>(),
                      finishes ? std::string() : std::string("never ends: negative exponent") });
}

// The last six handlers on the largest and the smallest key from primes
// below 100, each with the extreme entries. (Keys whose products wrap can no
// longer be made: the pair is refused before any draw.)
void addEntryCases(std::vector<Case> &cases)
{
    const Key keys[] = { completeKey(89, 97), completeKey(3, 5) };
    for (const Key &key : keys) {
        for (const char *text : rangeEnds) {
            const QString value = QString::fromLatin1(text);
            const int32_t number = value.toInt();
            const std::string input = keyName(key) + " text=" + text;
            auto record = std::make_shared<literal::Key>();
            auto prepare = [key, record] { *record = useKey(key); };

            addEntryCase(
                    cases, "messageMLineEdit", input, prepare,
                    [value] { invoke("on_messageMLineEdit_textChanged", value); }, number >= 0,
                    [record, number] {
                        benchmark::DoNotOptimize(literal::encrypt(*record, state.k, number));
                    });

            addEntryCase(
                    cases, "cryptedPLineEdit", input, prepare,
                    [value] { invoke("on_cryptedPLineEdit_textChanged", value); }, true,
                    [record, number] {
                        benchmark::DoNotOptimize(literal::decrypt(*record, number));
                    });

            // r against P(m) = 167, then P(m) against r = 3, the other operand
            // typed into its entry.
            auto first = [record](int32_t r, int32_t pm) {
                const int32_t power = literal::powMod(pm, r, record->nSquared);
                benchmark::DoNotOptimize(literal::decrypt(*record, power));
                benchmark::DoNotOptimize(int64_t(r) * state.m % record->n);
            };
            addEntryCase(
                    cases, "rLineEdit", input,
                    [prepare] {
                        prepare();
                        typeOperand("pMlineEdit", QStringLiteral("167"));
                        requireProperty("on_rLineEdit_textChanged", "3", false);
                    },
                    [value] { invoke("on_rLineEdit_textChanged", value); }, number >= 0,
                    [first, number] { first(number, 167); });
            addEntryCase(
                    cases, "pMlineEdit", input,
                    [prepare] {
                        prepare();
                        typeOperand("rLineEdit", QStringLiteral("3"));
                        requireProperty("on_pMlineEdit_textChanged", "167", false);
                    },
                    [value] { invoke("on_pMlineEdit_textChanged", value); }, true,
                    [first, number] { first(3, number); });

            // P(m1) against P(m2) = 173, then P(m2) against P(m1) = 167, both
            // cipher texts under the smaller key too (below 15²).
            auto second = [record](int32_t a, int32_t b) {
                const uint64_t product = literal::mulMod(uint64_t(int64_t(a)), uint64_t(int64_t(b)),
                                                         uint64_t(int64_t(record->nSquared)));
                benchmark::DoNotOptimize(literal::decrypt(*record, int32_t(uint32_t(product))));
                const int64_t sum =
                        int64_t(literal::decrypt(*record, a)) + literal::decrypt(*record, b);
                benchmark::DoNotOptimize(sum % record->n);
            };
            auto both = [prepare] {
                prepare();
                typeOperand("pM1LineEdit", QStringLiteral("167"));
                typeOperand("pM2LineEdit", QStringLiteral("173"));
                requireProperty("on_pM1LineEdit_textChanged", "167", true);
            };
            addEntryCase(
                    cases, "pM1LineEdit", input, both,
                    [value] { invoke("on_pM1LineEdit_textChanged", value); }, true,
                    [second, number] { second(number, 173); });
            addEntryCase(
                    cases, "pM2LineEdit", input, both,
                    [value] { invoke("on_pM2LineEdit_textChanged", value); }, true,
                    [second, number] { second(167, number); });
        }
    }
}

void keystroke(QLineEdit *edit, Qt::Key key, const QString &text)
{
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
    QCoreApplication::sendEvent(edit, &press);
    QCoreApplication::sendEvent(edit, &release);
}

// Two keystrokes as a student makes them, into each entry holding its
// longest allowed text: the last digit deleted and typed again, so that the
// validator, the handler and the entry's own work all take part. For p and q
// the verdict flips twice (097, 09, 097).
void addKeystrokeCases(std::vector<Case> &cases)
{
    const Key key = completeKey(97, 89);
    const struct
    {
        const char *entry;
        QString text;
    } entries[] = {
        { "pLineEdit", "097" },
        { "qLineEdit", "089" },
        { "messageMLineEdit", QString::number(97 * 89 - 1) },
        { "cryptedPLineEdit", "2147483647" },
        { "rLineEdit", "2147483647" },
        { "pMlineEdit", "2147483647" },
        { "pM1LineEdit", "2147483647" },
        { "pM2LineEdit", "2147483647" },
    };
    for (const auto &e : entries) {
        const char *name = e.entry;
        const QString text = e.text;
        const QChar last = text.back();
        cases.push_back({ name,
                          "Backspace, " + text.toStdString() + " again",
                          [key, name, text] {
                              useKey(key);
                              QLineEdit *edit = window->findChild<QLineEdit *>(name);
                              edit->setText(text);
                          },
                          [name, last] {
                              QLineEdit *edit = window->findChild<QLineEdit *>(name);
                              keystroke(edit, Qt::Key_Backspace, QString());
                              keystroke(edit, Qt::Key(Qt::Key_0 + last.digitValue()), last);
                          },
                          {},
                          "two keystrokes" });
    }
}

// Ctrl+V of a document copied by mistake into each entry: 100 000 Latin or
// Arabic-Indic digits (the costliest to lay out). The entry cuts the paste
// one character past its longest number before laying it out, and the
// validator then refuses it, so every paste leaves the entry as it was.
void addLongPasteCases(std::vector<Case> &cases)
{
    const Key key = completeKey(97, 89);
    const struct
    {
        const char *name;
        QString digits;
    } documents[] = {
        { "Latin", QString(100000, QLatin1Char('7')) },
        { "Arabic-Indic", QString(100000, QChar(0x0667)) },
    };
    for (const char *name : { "pLineEdit", "qLineEdit", "messageMLineEdit", "cryptedPLineEdit",
                              "rLineEdit", "pMlineEdit", "pM1LineEdit", "pM2LineEdit" }) {
        for (const auto &document : documents) {
            const QString pasted = document.digits;
            cases.push_back({ name,
                              std::string("Ctrl+V of 100 000 ") + document.name + " digits",
                              [key, name, pasted] {
                                  useKey(key);
                                  window->findChild<QLineEdit *>(name)->setText("1");
                                  QGuiApplication::clipboard()->setText(pasted);
                              },
                              [name] {
                                  QLineEdit *edit = window->findChild<QLineEdit *>(name);
                                  QKeyEvent press(QEvent::KeyPress, Qt::Key_V, Qt::ControlModifier,
                                                  QStringLiteral("v"));
                                  QCoreApplication::sendEvent(edit, &press);
                                  if (edit->text() != QLatin1String("1"))
                                      qFatal("a long paste into %s was kept", name);
                              },
                              {},
                              "refused whole" });
        }
    }
}

WorkingWindow *workingWindow()
{
    return window->findChild<WorkingWindow *>();
}

// The turns of the event loop after a change until the working window's
// steps out of view have caught up with it too.
void catchUp()
{
    for (int turn = 0; workingWindow()->isCatchingUp(); ++turn) {
        if (turn == 100)
            qFatal("the working window never caught up");
        QCoreApplication::processEvents();
    }
}

// Two keystrokes into the message while «Ход вычислений» is open, on the
// largest key (the longest Euclid table and powers), with a cipher text,
// its decryption and both properties on screen: the window's update is
// part of the handler's answer.
void addWorkingWindowCases(std::vector<Case> &cases)
{
    const Key key = completeKey(97, 89);
    cases.push_back({ "messageMLineEdit",
                      "Backspace, 8632 again, working window open",
                      [key] {
                          useKey(key);
                          const QString cipher = QString::number(encrypt(keyOf(state), state.k, 5));
                          window->findChild<QLineEdit *>("cryptedPLineEdit")->setText(cipher);
                          window->findChild<QLineEdit *>("rLineEdit")->setText("2147483647");
                          window->findChild<QLineEdit *>("pMlineEdit")->setText(cipher);
                          window->findChild<QLineEdit *>("pM1LineEdit")->setText(cipher);
                          window->findChild<QLineEdit *>("pM2LineEdit")->setText(cipher);
                          window->findChild<QLineEdit *>("messageMLineEdit")->setText("8632");
                          window->showWorking();
                      },
                      [] {
                          QLineEdit *edit = window->findChild<QLineEdit *>("messageMLineEdit");
                          keystroke(edit, Qt::Key_Backspace, QString());
                          QCoreApplication::processEvents();
                          keystroke(edit, Qt::Key_2, QStringLiteral("2"));
                          QCoreApplication::processEvents();
                          catchUp();
                      },
                      {},
                      "two keystrokes, window updated" });
}

// The largest key with every result on screen, r = 2^31 - 1, and the
// working window open or closed: the setting in which an update of both
// windows costs most.
void showEverything(uint seed, bool open)
{
    // Every entry emptied first, so that each text below is a change that
    // its handler answers; the buttons answer only to a pair typed into the
    // entries.
    for (QLineEdit *entry : window->findChildren<QLineEdit *>())
        entry->clear();
    window->findChild<QLineEdit *>("pLineEdit")->setText("97");
    window->findChild<QLineEdit *>("qLineEdit")->setText("89");
    useKey({ 97, 89, seed });
    window->findChild<QLineEdit *>("messageMLineEdit")->setText("8632");
    const QString cipher = QString::number(encrypt(keyOf(state), state.k, 8632));
    window->findChild<QLineEdit *>("cryptedPLineEdit")->setText(cipher);
    window->findChild<QLineEdit *>("rLineEdit")->setText("2147483647");
    window->findChild<QLineEdit *>("pMlineEdit")->setText(cipher);
    window->findChild<QLineEdit *>("pM1LineEdit")->setText(cipher);
    window->findChild<QLineEdit *>("pM2LineEdit")->setText(cipher);
    window->showWorking();
    QCoreApplication::processEvents();
    // A step missing would make every figure of these rows too small.
    const QString shown = window->findChild<WorkingWindow *>()->text()->toPlainText();
    for (const char *step : { "Шаги 6–7", "Шаги 8–9", "(r · m) mod n", "(m1 + m2) mod n" }) {
        if (!shown.contains(QString::fromUtf8(step)))
            qFatal("the working window shows no step %s", step);
    }
    if (!open)
        window->findChild<WorkingWindow *>()->hide();
}

// «Проверить себя» on the largest key with every step open, each power line
// by line: a wrong number checked with Return, which names its hint, fills
// in the lines and counts the score again, then taken back with Backspace.
void addCheckCases(std::vector<Case> &cases)
{
    const Key key = completeKey(97, 89);
    cases.push_back({ "check",
                      "digit, Return, Backspace in a power's line, largest key, every step open",
                      [key] {
                          showEverything(key.seed, true);
                          auto *working = window->findChild<WorkingWindow *>();
                          if (!working->isChecking())
                              working->checkButton()->click();
                          QCoreApplication::processEvents();
                          if (!working->findChild<QLineEdit *>("check:u/bit/1/square"))
                              qFatal("the check asks u by its lines");
                      },
                      [] {
                          auto *entry =
                                  window->findChild<WorkingWindow *>()->findChild<QLineEdit *>(
                                          "check:u/bit/1/square");
                          keystroke(entry, Qt::Key_1, QStringLiteral("1"));
                          keystroke(entry, Qt::Key_Return, QString());
                          QCoreApplication::processEvents();
                          keystroke(entry, Qt::Key_Backspace, QString());
                          QCoreApplication::processEvents();
                      },
                      {},
                      "three keystrokes, the check updated" });
}

// Every call is one click or one keystroke, followed by everything it sets
// off, the working window's catching up included. The clicks alternate
// between two seeds and the keystrokes between Backspace and the digit
// again, so that every call really changes what both windows show: a new
// key changes every step, a new k the steps of k and of the cipher text.
// With «Ход вычислений» open at the changed step, three figures: until the
// steps in view are up to date (the first turn of the event loop), until
// every step is, and the longest single turn of those.
void addUpdateCases(std::vector<Case> &cases)
{
    const Key key = completeKey(97, 89);
    // Another seed that gives the pair a whole key and a k.
    useKey(key);
    const int32_t g = state.g;
    const int32_t k = state.k;
    const Key other = [g, k, key] {
        for (uint seed = key.seed + 2;; seed += 2) {
            useKey({ 97, 89, seed });
            if (state.mu != 0 && state.k != 0 && state.g != g && state.k != k)
                return Key { 97, 89, seed };
        }
    }();
    auto toggle = std::make_shared<bool>(false);
    auto click = [toggle](const char *button, uint first, uint second) {
        *toggle = !*toggle;
        seedRandom(*toggle ? first : second);
        const PaillierState before = state;
        window->findChild<QPushButton *>(button)->click();
        QCoreApplication::processEvents();
        // A click that drew the same numbers again would time nothing.
        if (state.g == before.g && state.k == before.k)
            qFatal("%s drew what was there", button);
    };
    auto type = [toggle](const char *entry, QChar last) {
        *toggle = !*toggle;
        QLineEdit *edit = window->findChild<QLineEdit *>(entry);
        const int length = edit->text().size();
        if (*toggle)
            keystroke(edit, Qt::Key_Backspace, QString());
        else
            keystroke(edit, Qt::Key(Qt::Key_0 + last.digitValue()), last);
        QCoreApplication::processEvents();
        // A keystroke the entry ignored would time nothing.
        if (edit->text().size() == length)
            qFatal("%s ignored a keystroke (enabled: %d, at %d of %s)", entry, edit->isEnabled(),
                   edit->cursorPosition(), qPrintable(edit->text()));
    };
    // Each change with the working window open at the step it changes, a
    // new key also at the last step (the student on the third tab), and
    // with the window closed.
    struct Change
    {
        std::string name;
        QStringList steps;
        std::function<void()> make;
        const char *what;
    };
    const std::vector<Change> changes = {
        { "update/new key",
          { QStringLiteral("key"), QStringLiteral("second") },
          [click, key, other] { click("generateGPushButton", other.seed, key.seed); },
          "one click, both windows updated" },
        { "update/new k",
          { QStringLiteral("k") },
          [click, key, other] { click("generatePushButton", other.seed + 1, key.seed + 1); },
          "one click, both windows updated" },
        { "update/keystroke in r",
          { QStringLiteral("first") },
          [type] { type("rLineEdit", QLatin1Char('7')); },
          "one keystroke, both windows updated" },
        { "update/keystroke in M",
          { QStringLiteral("cipher") },
          [type] { type("messageMLineEdit", QLatin1Char('2')); },
          "one keystroke, both windows updated" },
    };
    for (const Change &change : changes) {
        const auto make = change.make;
        for (const QString &step : change.steps) {
            auto open = [key, toggle, step] {
                showEverything(key.seed, true);
                workingWindow()->showStep(stepOf(step));
                catchUp();
                *toggle = false;
            };
            const std::string at =
                    "p=97 q=89, everything shown, working window open at " + step.toStdString();
            cases.push_back({ change.name, at, open, make, {}, change.what });
            cases.back().after = catchUp;
            cases.push_back({ change.name + ", every step",
                              at,
                              open,
                              [make] {
                                  make();
                                  catchUp();
                              },
                              {},
                              "until the steps out of view have caught up too" });
            cases.push_back({ change.name + ", longest turn",
                              at,
                              open,
                              {},
                              {},
                              "the longest turn of the event loop among those" });
            cases.back().manual = [make] {
                // The first turn is the one in which the change is made.
                auto start = std::chrono::steady_clock::now();
                make();
                std::chrono::duration<double> longest = std::chrono::steady_clock::now() - start;
                while (workingWindow()->isCatchingUp()) {
                    start = std::chrono::steady_clock::now();
                    QCoreApplication::processEvents();
                    longest = std::max<std::chrono::duration<double>>(
                            longest, std::chrono::steady_clock::now() - start);
                }
                return longest.count();
            };
        }
        cases.push_back({ change.name,
                          "p=97 q=89, everything shown, working window closed",
                          [key, toggle] {
                              showEverything(key.seed, false);
                              *toggle = false;
                          },
                          make,
                          {},
                          change.what });
    }
}

// Collects every run's mean time, then prints the handler / classroom pairs
// with their ratio.
class RatioReporter : public benchmark::ConsoleReporter
{
public:
    void ReportRuns(const std::vector<Run> &runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run &run : runs)
            seconds[run.benchmark_name()] = run.real_accumulated_time / double(run.iterations);
    }

    void printRatios(const std::vector<Case> &cases) const
    {
        std::printf("\n%-22s %-58s %12s %14s %12s\n", "handler", "input", "handler", "classroom",
                    "ratio");
        double worst = 0;
        for (const Case &c : cases) {
            const auto ours = seconds.find(c.handler + "/ours/" + c.input);
            if (ours == seconds.end())
                continue;
            worst = std::max(worst, ours->second);
            const auto literal = seconds.find(c.handler + "/literal/" + c.input);
            if (literal == seconds.end()) {
                std::printf("%-22s %-58s %10.1f us  %s\n", c.handler.c_str(), c.input.c_str(),
                            ours->second * 1e6, c.note.empty() ? "(not run)" : c.note.c_str());
                continue;
            }
            std::printf("%-22s %-58s %10.1f us %11.1f us %11.3gx\n", c.handler.c_str(),
                        c.input.c_str(), ours->second * 1e6, literal->second * 1e6,
                        literal->second / ours->second);
            if (!c.detail.empty())
                std::printf("%-22s   %s\n", "", c.detail.c_str());
        }
        std::printf("\nslowest handler call: %.1f us", worst * 1e6);
        std::printf("\n");
    }

private:
    std::map<std::string, double> seconds;
};

} // namespace

// A teacher's class of the largest size, from the draw to the four files on
// disk, as «Создать» and paillier --variants 500 --replace write them: each
// run after the first replaces the pack before it.
void addClassCases(std::vector<Case> &cases)
{
    static QTemporaryDir folder;
    cases.push_back({ "ClassPack::write",
                      "500 variants, all four files",
                      [] {},
                      [] {
                          const ClassPack pack(20261216, classVariants(20261216, mostStudents));
                          if (pack.write(folder.filePath(QStringLiteral("class")), nullptr,
                                         ClassPack::Progress(), true)
                                      .failed())
                              std::abort();
                      },
                      {},
                      "variants.csv, tasks.pdf, answers.pdf, moodle.xml" });
}

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    int qtArgc = 1;
    QApplication application(qtArgc, argv);
    MainWindow mainWindow;
    window = &mainWindow;

    std::vector<Case> cases;
    addPrimeEntryCases(cases);
    addGenerationCases(cases);
    addEntryCases(cases);
    addKeystrokeCases(cases);
    addLongPasteCases(cases);
    addWorkingWindowCases(cases);
    addUpdateCases(cases);
    addClassCases(cases);
    addCheckCases(cases);

    for (const Case &c : cases) {
        const auto setup = c.setup;
        const auto ours = c.ours;
        const auto after = c.after;
        const auto manual = c.manual;
        const std::string name = c.handler + "/ours/" + c.input;
        if (manual) {
            benchmark::RegisterBenchmark(name.c_str(),
                                         [setup, manual](benchmark::State &run) {
                                             setup();
                                             for (auto _ : run)
                                                 run.SetIterationTime(manual());
                                         })
                    ->UseManualTime()
                    ->Unit(benchmark::kMicrosecond);
        } else {
            benchmark::RegisterBenchmark(name.c_str(), [setup, ours, after](benchmark::State &run) {
                setup();
                for (auto _ : run) {
                    ours();
                    if (after) {
                        run.PauseTiming();
                        after();
                        run.ResumeTiming();
                    }
                }
            })->Unit(benchmark::kMicrosecond);
        }
        if (c.literal) {
            const auto setup = c.literalSetup ? c.literalSetup : c.setup;
            const auto literal = c.literal;
            benchmark::RegisterBenchmark((c.handler + "/literal/" + c.input).c_str(),
                                         [setup, literal](benchmark::State &run) {
                                             setup();
                                             for (auto _ : run)
                                                 literal();
                                         })
                    ->Unit(benchmark::kMicrosecond);
        }
    }

    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.printRatios(cases);
    benchmark::Shutdown();
    return 0;
}
