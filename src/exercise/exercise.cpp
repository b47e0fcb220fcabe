// SPDX-FileCopyrightText: 2026 Seed 7dcfeea5 maintainers
// SPDX-License-Identifier: MIT
#include "exercise.h"

#include "checksteps.h"
#include "drawseed.h"
#include "paillier.h"
#include "programtexts.h"

#include <QSignalBlocker>

#include <climits>

namespace {

// The enumerator's number is the index into typed, so a new or reordered Input moves the entries'
// places, and typed needs a place for each value.
size_t slot(Input input)
{
    return size_t(input);
}

} // namespace

Exercise::Exercise(QObject *parent) : QObject(parent) { }

// Keeping p and q to at most 100 keeps the squares small: the largest two different primes are 97
// and 89, so n = 8633 and n² = 74528689, which fits in int32_t.
int32_t Exercise::limit(Input input)
{
    return input == Input::P || input == Input::Q ? 100 : INT_MAX;
}

// With a key, M ends at n − 1: for n = 77 that is 76. setInput checks against limit() and not
// this, so a larger M is still stored, and fault() explains it.
int32_t Exercise::top(Input input) const
{
    if (input == Input::Message && keyExists())
        return key().n - 1;
    return limit(input);
}

// An out-of-range value returns false before anything is stored or signalled, while nullopt clears
// the entry. A value within the range but unusable, such as p = 91, is accepted and stays as
// typed: primeAccepted and fault judge it later.
bool Exercise::setInput(Input input, std::optional<int32_t> value)
{
    if (value && (*value < 0 || *value > limit(input)))
        return false;
    typed[slot(input)] = value;
    // A refused pair's message was about the pair before this edit.
    if (input == Input::P || input == Input::Q)
        refusal.clear();
    recompute();
    // Records the key that this cipher text was typed under, with n = 0 for no key, so that
    // oldCipherNote can compare after a key change. It has to follow recompute(), or the
    // decryption kept would belong to the previous entry.
    if (input == Input::ReceivedCipher) {
        const std::optional<int32_t> decrypted =
                now.decryption ? std::optional<int32_t>(now.decryption->decrypted) : std::nullopt;
        received = { value, keyExists() ? key().n : 0, key().g, decrypted };
    }
    emit changed();
    return true;
}

std::optional<int32_t> Exercise::input(Input input) const
{
    return typed[slot(input)];
}

// An empty entry is not accepted, just like a composite one; recompute() turns both into 0 in
// now.p and now.q.
bool Exercise::primeAccepted(Input prime) const
{
    const std::optional<int32_t> value = input(prime);
    return value && isPrime(*value);
}

bool Exercise::primesReady() const
{
    return ::primesReady(now.p, now.q);
}

// The clock, or the seed a teacher gave, seeds the first draw after
// start-up or after a refused pair; later ones continue its sequence.
void Exercise::seedOnce()
{
    // While drawing is true the sequence goes on, so g and then k come from successive draws.
    // Seeding at each press would give every press the same start under a teacher's seed.
    if (!drawing)
        seedDraws(drawSeed());
    drawing = true;
}

// Does nothing without two primes. Otherwise the new generation replaces the old key even when the
// pair is refused, and refusal then says why there is none.
void Exercise::generateKey()
{
    if (!primesReady())
        return;
    seedOnce();
    now.generation = ::generateKey(now.p, now.q, nextDraw, form);
    now.pressed = true;
    // After a refusal this is false, so the next press seeds again, and under a fixed seed the
    // next pair's key does not depend on the refused attempt.
    drawing = keyExists();
    // Cleared before recompute(), because keepK() there tests the old k against the new n and may
    // write a new message.
    kDropped.clear();
    // Must come after now.generation is replaced, since the text is made from its refusal,
    // product, totient and number of draws.
    refusal = refusalText();
    recompute();
    emit changed();
}

// Returns false without a key, as k is drawn for a particular n. A drawn k clears kTyped, and
// recompute() clears any message about a dropped k by way of keepK().
bool Exercise::drawK()
{
    if (!keyExists())
        return false;
    seedOnce();
    now.k = ::drawK(key().n, nextDraw);
    now.kTyped = false;
    recompute();
    emit changed();
    return true;
}

// Changes λ but keeps p, q, g and k: for p = 7, q = 11 it is lcm(6, 10) = 30 in one form and φ(n)
// = 60 in the other.
void Exercise::setLambdaForm(LambdaForm lambda)
{
    if (lambda == form)
        return;
    form = lambda;
    if (keyExists()) {
        // The key holds its own copies of λ and μ beside the working, and both must be renewed
        // together: a μ left from the other λ would decrypt wrongly.
        KeyGeneration &generation = now.generation;
        generation.working = withLambda(generation.working, form);
        generation.key.lambda = generation.working.lambda;
        generation.key.mu = generation.working.mu.inverse;
    }
    recompute();
    emit changed();
}

QString Exercise::ownNumbersMissing() const
{
    if (!primesReady())
        return tr("Сначала введите простые p и q на вкладке «Получатель» (шаги 1–2): g и k "
                  "подбираются к их n.");
    // The g of 0 is only a filler: nothing but the pair's own refusal is read from the result. For
    // p = 3, q = 7 it is SharedFactor, as gcd(21, 12) = 3.
    const KeyGeneration pair = typedKey(now.p, now.q, 0);
    if (pair.refusal == KeyGeneration::SamePrimes)
        return tr("Для p = q = %1 ключа нет: нужны два разных простых числа.").arg(now.p);
    if (pair.refusal == KeyGeneration::SharedFactor)
        return tr("Для p = %1, q = %2 ключа нет: НОД(p·q, (p − 1)(q − 1)) = НОД(%3, %4) = %5 "
                  "≠ 1.")
                .arg(now.p)
                .arg(now.q)
                .arg(pair.product)
                .arg(pair.totient)
                .arg(pair.common);
    return QString();
}

// Gives 0 when the pair has no key, which the callers test before they use n. The 64-bit type lets
// them compare typed 64-bit numbers with n and n² without narrowing.
int64_t Exercise::ownModulus() const
{
    return ownNumbersMissing().isEmpty() ? int64_t(now.p) * now.q : 0;
}

bool Exercise::ownGFits(std::optional<int64_t> g) const
{
    return g && ownModulus() != 0 && typedBase(now.p, now.q, *g, form).fault == TypedBase::Fits;
}

// Empty text means there is nothing to judge: no g yet, or a pair for which ownNumbersMissing()
// gives the reason.
QString Exercise::ownGVerdict(std::optional<int64_t> g) const
{
    const int64_t n = ownModulus();
    if (!g || n == 0)
        return QString();
    const TypedBase base = typedBase(now.p, now.q, *g, form);
    switch (base.fault) {
    case TypedBase::Fits:
        return tr("подходит");
    case TypedBase::NotResidue:
        // One fault covers both ends of the range, so the sign of g picks the wording. For n = 77,
        // g = 0 is told the range 1 … 5928, and g = 5929 is told that it reaches n².
        return *g <= 0
                ? tr("g = %1 не подходит: g — число от 1 до n² − 1 = %2").arg(*g).arg(n * n - 1)
                : tr("g = %1 не подходит: g ≥ n² = %2, а g должно быть меньше n²")
                          .arg(*g)
                          .arg(n * n);
    case TypedBase::SharesFactor:
        return tr("g = %1 не подходит: НОД(%1, %2) = %3 ≠ 1").arg(*g).arg(n).arg(base.detail);
    // The case where g is a residue prime to n and still fails. With g = 1, u = 1 and L(u) = 0, so
    // gcd(0, n) = n and there is no μ.
    case TypedBase::NoInverse:
        return tr("g = %1 не подходит: L(%1^%2 mod %3) = L(%4) = %5, а НОД(%5, %6) = %7 ≠ 1, "
                  "поэтому у %5 нет обратного по модулю %6 и μ не существует")
                .arg(*g)
                .arg(base.working.lambda)
                .arg(base.working.nSquared)
                .arg(base.working.u)
                .arg(base.working.l)
                .arg(n)
                .arg(base.detail);
    }
    return QString();
}

// An empty k fits, because setOwnNumbers then leaves the present one to keepK(). The range is
// tested before the narrowing casts: 4294967297 cast first would become 1 and pass.
bool Exercise::ownKFits(std::optional<int64_t> k) const
{
    const int64_t n = ownModulus();
    return n != 0 && (!k || (*k >= 1 && *k < n && gcd(int32_t(*k), int32_t(n)) == 1));
}

QString Exercise::ownKVerdict(std::optional<int64_t> k) const
{
    const int64_t n = ownModulus();
    if (n == 0)
        return QString();
    if (!k)
        return now.k != 0 ? tr("пусто: останется k = %1").arg(now.k) : tr("пусто: k не задано");
    if (*k < 1 || *k >= n)
        return tr("k = %1 не подходит: k — число от 1 до n − 1 = %2").arg(*k).arg(n - 1);
    // By now 1 ≤ k < n, so the casts lose nothing. With n = 77, k = 14 is refused here because
    // gcd(14, 77) = 7.
    const int32_t common = gcd(int32_t(*k), int32_t(n));
    if (common != 1)
        return tr("k = %1 не подходит: НОД(%1, %2) = %3 ≠ 1").arg(*k).arg(n).arg(common);
    return tr("подходит");
}

// Both numbers are checked before anything changes, so false leaves the old key and k whole. A g
// that fits is below n², which makes its cast exact. The draws are not touched: typed numbers use
// up none of the sequence.
bool Exercise::setOwnNumbers(int64_t g, std::optional<int64_t> k)
{
    if (!ownGFits(g) || !ownKFits(k))
        return false;
    now.generation = typedKey(now.p, now.q, int32_t(g), form);
    now.pressed = true;
    kDropped.clear();
    refusal.clear();
    // Without a typed k the present one stays for the moment, and keepK(), called from
    // recompute(), decides whether it suits the new n.
    if (k) {
        now.k = int32_t(*k);
        now.kTyped = true;
    }
    recompute();
    emit changed();
    return true;
}

// Every result is what the key and the entries give now, or nothing: after
// any edit or press all of them are worked out again, which costs
// microseconds, so none can be left over from an earlier key, k or entry.
void Exercise::recompute()
{
    // The steps are built from now, so any change to it makes the cached list stale. allSteps()
    // builds it again when it is next asked for.
    stepsKnown = false;
    // 0 stands for an entry that is empty or not prime. The existing key stays in now.generation
    // meanwhile, so the screen can hold a key for another pair than the one typed.
    now.p = primeAccepted(Input::P) ? *input(Input::P) : 0;
    now.q = primeAccepted(Input::Q) ? *input(Input::Q) : 0;
    // Runs before the cipher text is worked out, which needs a k already tested against the
    // present key.
    keepK();
    const PaillierKey &used = key();

    // Only a residue 0 … n − 1 encrypted with both g and k is a cipher
    // text; an empty entry is a message not yet written, not the message 0.
    const std::optional<int32_t> message = input(Input::Message);
    // Emptied first, so that a failed condition leaves no result. setInput has already kept the
    // message from being negative, so only the upper bound is tested here.
    now.cipher.reset();
    if (keyExists() && now.k != 0 && message && *message < used.n)
        now.cipher = cipherWorking(used, now.k, *message);

    now.decryption.reset();
    if (holdsCipherText(Input::ReceivedCipher)) {
        now.decryption = decryptionWorking(used, *input(Input::ReceivedCipher));
        // Compares the messages and not the cipher texts: another cipher text of the same M opens
        // the properties too. Nothing here sets opened back, so a later edit does not close them.
        if (now.cipher && now.decryption->decrypted == now.cipher->m)
            opened = true;
    }

    // Both sides or neither: an empty r is not filled in yet, while a typed
    // 0 is the exponent 0. The right side takes m from the typed P(m), as
    // the property states it, so it holds for any cipher text and not only
    // for the sender's last message.
    now.first.reset();
    if (input(Input::R) && holdsCipherText(Input::Pm))
        now.first = firstPropertyWorking(used, *input(Input::Pm), *input(Input::R));
    now.second.reset();
    if (holdsCipherText(Input::Pm1) && holdsCipherText(Input::Pm2))
        now.second = secondPropertyWorking(used, *input(Input::Pm1), *input(Input::Pm2));
}

// A k is kept only while it is one for the key: 0 < k < n and
// gcd(k, n) = 1. One the key took away is said, until a new k.
void Exercise::keepK()
{
    // 0 means no k. This early return leaves kDropped as it was, so the message about a dropped k
    // outlasts further edits until a new k or key clears it.
    const int32_t k = now.k;
    if (k == 0)
        return;
    const PaillierKey &used = key();
    if (keyExists() && k < used.n && gcd(k, used.n) == 1) {
        kDropped.clear();
        return;
    }
    // With no key, k goes without a message, as there is no n to name. With one, for n = 15, k =
    // 20 is called too large and k = 6 is told gcd(6, 15) = 3.
    if (keyExists())
        kDropped = k >= used.n ? tr("k = %1 не подходит к n = %2: k должно быть меньше n. Нажмите "
                                    "«Генерировать» на вкладке «Отправитель».")
                                         .arg(k)
                                         .arg(used.n)
                               : tr("k = %1 не подходит к n = %2: НОД(%1, %2) = %3. Нажмите "
                                    "«Генерировать» на вкладке «Отправитель».")
                                         .arg(k)
                                         .arg(used.n)
                                         .arg(gcd(k, used.n));
    now.k = 0;
    now.kTyped = false;
}

bool Exercise::holdsCipherText(Input input) const
{
    const std::optional<int32_t> value = this->input(input);
    return value && isCipherText(key(), *value);
}

// The first text found wins: the edited entry's fault, then its hint, then the pair of primes,
// then a dropped k, then the other entries' faults in the loop's order. Reordering the blocks
// changes which message the student sees.
QString Exercise::status(std::optional<Input> edited) const
{
    QString message;
    if (edited)
        message = fault(*edited);
    if (message.isEmpty() && edited)
        message = hint(*edited);
    if (message.isEmpty())
        message = pairFault();
    if (message.isEmpty())
        message = kDropped;
    for (Input entry :
         { Input::Message, Input::ReceivedCipher, Input::Pm, Input::Pm1, Input::Pm2 }) {
        if (!message.isEmpty())
            break;
        message = fault(entry);
    }
    return message;
}

// Names that differ only in case are different entries: P(M) is the received cipher text, P(m) the
// one in the first property.
QString Exercise::name(Input input) const
{
    switch (input) {
    case Input::P:
        return QStringLiteral("p");
    case Input::Q:
        return QStringLiteral("q");
    case Input::Message:
        return QStringLiteral("M");
    case Input::ReceivedCipher:
        return QStringLiteral("P(M)");
    case Input::R:
        return QStringLiteral("r");
    case Input::Pm:
        return QStringLiteral("P(m)");
    case Input::Pm1:
        return QStringLiteral("P(m1)");
    case Input::Pm2:
        return QStringLiteral("P(m2)");
    }
    return QString();
}

QString Exercise::rule(Input input) const
{
    if (input != Input::Message)
        return tr("%1 — целое число от 0 до %2").arg(name(input)).arg(limit(input));
    if (!keyExists())
        return tr("M — целое неотрицательное число, меньшее n; ключа ещё нет: "
                  "он строится на шаге 3 (вкладка «Получатель»)");
    return tr("M — целое число от 0 до %1: сообщение меньше n = %2")
            .arg(int64_t(key().n) - 1)
            .arg(key().n);
}

// A wrong p or q is reported even without a key, but the other entries are judged only against
// one. Text about p or q starts with the key still on screen, if it belongs to another pair.
QString Exercise::fault(Input input) const
{
    if (input == Input::P || input == Input::Q) {
        const QString reason = primeFault(input);
        return reason.isEmpty() ? reason : keyOnScreen() + reason;
    }
    const std::optional<int32_t> typedValue = this->input(input);
    if (!typedValue || !keyExists())
        return QString();
    const int32_t value = *typedValue;
    const PaillierKey &used = key();
    if (input == Input::Message) {
        if (value < used.n)
            return QString();
        return tr("M = %1 вне диапазона. %2").arg(value).arg(rule(input));
    }
    // r is an exponent and may be anything setInput lets in, so it has no fault here.
    if (input == Input::P || input == Input::Q || input == Input::R || holdsCipherText(input))
        return QString();
    if (value <= 0)
        return tr("%1 = %2 — не криптограмма: криптограмма — число от 1 до n² − 1 = %3")
                .arg(name(input))
                .arg(value)
                .arg(int64_t(used.nSquared) - 1);
    if (value >= used.nSquared)
        return tr("%1 = %2 — не криптограмма: криптограмма меньше n² = %3")
                .arg(name(input))
                .arg(value)
                .arg(used.nSquared);
    // What is left lies in 1 … n² − 1, so the fault must be a shared factor: for n = 15, the value
    // 6 gives gcd(6, 15) = 3.
    return tr("%1 = %2 — не криптограмма: НОД(%2, n) = НОД(%2, %3) = %4 ≠ 1")
            .arg(name(input))
            .arg(value)
            .arg(used.n)
            .arg(gcd(value, used.n));
}

// Says what a filled entry still waits for, and nothing of an empty one. In status() it comes
// before kDropped, so editing M after k was dropped shows the request for a new k instead.
QString Exercise::hint(Input input) const
{
    if (!this->input(input))
        return QString();
    if (input == Input::Message) {
        if (!keyExists())
            return tr("Для криптограммы нужен ключ: шаг 3 на вкладке «Получатель».");
        if (now.k == 0)
            return tr("Для криптограммы нужно k: нажмите «Генерировать» на этой вкладке "
                      "(шаг 5).");
        return QString();
    }
    if (input != Input::P && input != Input::Q && input != Input::R && !keyExists())
        return tr("Для расшифровки нужен ключ: шаг 3 на вкладке «Получатель».");
    return QString();
}

// A refusal comes first and stands until p or q is edited or a key is made. Next comes the first
// entry that is not prime, p before q; an empty one has no fault and only leads to the request for
// two primes.
QString Exercise::pairFault() const
{
    if (!refusal.isEmpty())
        return refusal;
    // «Генерировать» is named only while it can be pressed: with two primes.
    if (!primesReady()) {
        for (Input prime : { Input::P, Input::Q }) {
            const QString reason = primeFault(prime);
            if (!reason.isEmpty())
                return keyOnScreen() + reason;
        }
        if (keyExists())
            return keyOnScreen() + tr("Для нового ключа введите простые p и q (шаги 1–2).");
        return QString();
    }
    if (!keyOnScreen().isEmpty())
        return keyOnScreen() + tr("Для новых p и q нажмите «Генерировать» (шаг 3).");
    return QString();
}

QString Exercise::keyOnScreen() const
{
    const KeyGeneration &generation = now.generation;
    // now.p and now.q are 0 for an entry that is empty or not prime, so clearing p also counts as
    // leaving the key's pair. The text ends in a space because the callers append a sentence to
    // it.
    if (keyExists() && (now.p != generation.p || now.q != generation.q))
        return tr("Ключ на экране построен для p = %1, q = %2. ")
                .arg(generation.p)
                .arg(generation.q);
    return QString();
}

// Why a typed p or q is not prime, as a student checks it: its smallest
// divisor and the other factor.
QString Exercise::primeFault(Input prime) const
{
    const std::optional<int32_t> value = input(prime);
    if (!value || isPrime(*value))
        return QString();
    if (*value < 2)
        return tr("%1 = %2 — не простое число: простые числа начинаются с 2.")
                .arg(name(prime))
                .arg(*value);
    // The search stops at the smallest divisor: 91 gives 7 · 13. Values below 2 must have returned
    // above, since no divisor from 2 up divides 1.
    int32_t divisor = 2;
    while (*value % divisor != 0)
        ++divisor;
    return tr("%1 = %2 — не простое число: %2 = %3 · %4.")
            .arg(name(prime))
            .arg(*value)
            .arg(divisor)
            .arg(*value / divisor);
}

// Reads both now.generation and now.p, so it is called straight after generateKey() has replaced
// the generation, while the two still agree.
QString Exercise::refusalText() const
{
    const KeyGeneration &generation = now.generation;
    switch (generation.refusal) {
    case KeyGeneration::SamePrimes:
        return tr("Ключ не построен: p = q = %1, а нужны два разных простых числа. "
                  "Выберите другие p и q.")
                .arg(now.p);
    case KeyGeneration::SharedFactor:
        return tr("Ключ не построен: НОД(p·q, (p − 1)(q − 1)) = НОД(%1, %2) = %3 ≠ 1. "
                  "Выберите другие простые числа p и q.")
                .arg(generation.product)
                .arg(generation.totient)
                .arg(generation.common);
    case KeyGeneration::NoBase:
        return tr("Ключ не построен: ни одно из %1 случайных g не подошло. "
                  "Нажмите «Генерировать» ещё раз.")
                .arg(generation.draws);
    case KeyGeneration::None:
        break;
    }
    return QString();
}

// A cipher text typed under one key and now decrypted under another gives
// another number, which is right for the new key but no longer the message
// it was made of.
QString Exercise::oldCipherNote() const
{
    // The note needs a cipher text unchanged since it was typed under a key, a decryption then and
    // a different one now, and a new n or g. Changing the form of λ alone is not a change of key
    // here.
    const std::optional<int32_t> value = input(Input::ReceivedCipher);
    if (!value || received.value != value || received.n == 0 || !received.decrypted
        || !now.decryption || now.decryption->decrypted == *received.decrypted
        || (received.n == key().n && received.g == key().g))
        return QString();
    return tr("Криптограмма P(M) = %1 получена для прежнего ключа (%2, %3): для ключа (%4, "
              "%5) её расшифровка — %6, а не %7.")
            .arg(*value)
            .arg(received.n)
            .arg(received.g)
            .arg(key().n)
            .arg(key().g)
            .arg(now.decryption->decrypted)
            .arg(*received.decrypted);
}

QString Exercise::keyNeededForK()
{
    return tr("Сначала нужен ключ: нажмите «Генерировать» на вкладке «Получатель» (шаг 3), "
              "затем вернитесь за k.");
}

QString Exercise::propertiesOpenedNote() const
{
    return tr("Расшифровка %1 совпала с сообщением M: открыта вкладка «Гомоморфность».")
            .arg(now.decryption ? now.decryption->decrypted : 0);
}

// Each power and μ in the form chosen. The answers of both forms are kept
// up to date: a first entry of the other form still counts.
QVector<CheckStep> Exercise::checkSteps() const
{
    const QVector<CheckStep> &all = allSteps();
    forgetChangedAnswers(all);
    QVector<CheckStep> asked;
    for (const CheckStep &step : all) {
        // A step without a group is asked in both forms. In a group the two flags must agree: a
        // group in wholeGroups asks its whole steps, and any other group asks the rest.
        if (step.group.isEmpty() || step.whole == wholeGroups.contains(step.group))
            asked.append(step);
    }
    return asked;
}

namespace {

// How many times the program's language has changed.
int wordings = 0;

} // namespace

void Exercise::rewordAll()
{
    // The count is shared by all Exercise objects, and each compares it with its own stepsWorded,
    // so one call makes each of them rebuild its steps in the new language.
    ++wordings;
}

// Gives a reference to the cache, which a later rebuild overwrites, so it should not be held
// across an edit.
const QVector<CheckStep> &Exercise::allSteps() const
{
    if (!stepsKnown || stepsWorded != wordings) {
        stepCache = ::checkSteps(now);
        stepsKnown = true;
        stepsWorded = wordings;
    }
    return stepCache;
}

// Only changes which form is asked: answers already given stay, and no signal is sent, so the
// caller has to fetch checkSteps() again.
void Exercise::setAnswerOnly(const QString &group, bool whole)
{
    if (whole)
        wholeGroups.insert(group);
    else
        wholeGroups.remove(group);
}

// A number typed or judged for another key, message or cipher text says
// nothing about this one.
void Exercise::forgetChangedAnswers(const QVector<CheckStep> &steps) const
{
    for (const CheckStep &step : steps) {
        const auto found = answers.find(step.id);
        // The inputs are compared as well as the result, because different inputs can lead to the
        // same number by chance.
        if (found != answers.end()
            && (found->expected != step.expected || found->inputs != step.inputs))
            answers.erase(found);
    }
}

Exercise::Answer Exercise::answer(const QString &step) const
{
    return answers.value(step);
}

// Makes the answer if there is none and starts afresh if the step's numbers have changed, so each
// writer begins from a matching record. The reference points into answers and is for immediate
// use.
Exercise::Answer &Exercise::answerFor(const CheckStep &step)
{
    Answer &found = answers[step.id];
    if (found.expected != step.expected || found.inputs != step.inputs)
        found = Answer();
    found.expected = step.expected;
    found.inputs = step.inputs;
    found.written = answerText(step);
    return found;
}

// Only the current judgement is withdrawn, which lets judgeAnswer() judge again. The first one
// stays, so a correction does not alter the score.
void Exercise::editAnswer(const CheckStep &step, const QString &text)
{
    Answer &edited = answerFor(step);
    edited.text = text;
    edited.current = CheckResult::Unchecked;
}

bool Exercise::judgeAnswer(const CheckStep &step, const QString &text)
{
    Answer &judged = answerFor(step);
    judged.text = text;
    int64_t value = 0;
    // An entry already judged, or one that does not read as a number, is not judged: a second
    // press on the same text counts for nothing, and a misprint does not use up the first attempt.
    if (judged.current != CheckResult::Unchecked || !readEntry(text, value))
        return false;
    judged.current = value == step.expected ? CheckResult::Right : CheckResult::Wrong;
    // Set once: if 60 is typed where 30 is expected and then corrected, first stays Wrong with
    // firstEntry 60, while current becomes Right.
    if (judged.first == CheckResult::Unchecked) {
        judged.first = judged.current;
        judged.firstEntry = text;
        if (judged.current == CheckResult::Wrong) {
            const QString hint = ::wrongHint(step, value);
            // Only a hint that differs from the step's general one points to a particular slip, so
            // only that is kept.
            if (hint != step.hint)
                judged.firstSlip = filled(hint);
        }
    }
    return true;
}

// An answer already right is left alone. Otherwise the number is shown, but a first attempt that
// was wrong stays Wrong and does not turn into Shown.
void Exercise::revealAnswer(const CheckStep &step)
{
    Answer &revealed = answerFor(step);
    if (revealed.current == CheckResult::Right)
        return;
    revealed.current = CheckResult::Shown;
    revealed.text = answerText(step);
    if (revealed.first == CheckResult::Unchecked)
        revealed.first = CheckResult::Shown;
}

// The teacher sees what the student typed first, not what they corrected it
// to.
QVector<CheckResult> Exercise::checkResults() const
{
    const QVector<CheckStep> &all = allSteps();
    forgetChangedAnswers(all);
    const auto isAsked = [this](const CheckStep &step) {
        // The same rule as in checkSteps(); the two must change together, or the results would
        // mark other steps as asked than the window shows.
        return step.group.isEmpty() || step.whole == wholeGroups.contains(step.group);
    };
    // Collected before the main loop, because the form not asked may stand earlier in the list and
    // must already know that its id is asked elsewhere.
    QSet<QString> askedIds;
    for (const CheckStep &step : std::as_const(all)) {
        if (isAsked(step))
            askedIds.insert(step.id);
    }
    QVector<CheckResult> results;
    QSet<QString> listed;
    for (const CheckStep &step : std::as_const(all)) {
        const bool asked = isAsked(step);
        const auto found = answers.constFind(step.id);
        // A step of the form not chosen is listed only if something was entered or shown there, so
        // switching forms does not lose a first attempt.
        const bool entered = found != answers.cend() && found->first != CheckResult::Unchecked;
        // The last line of a power and its one entry share an answer: it
        // is counted once, where it is asked.
        if (listed.contains(step.id) || (!asked && askedIds.contains(step.id))
            || (!asked && !entered))
            continue;
        listed.insert(step.id);
        CheckResult result { step.id,
                             step.label,
                             step.expected,
                             {},
                             CheckResult::Unchecked,
                             {},
                             CheckResult::Unchecked,
                             asked };
        if (found != answers.cend()) {
            result.first = found->first;
            result.firstEntry = found->firstEntry;
            result.firstSlip = found->firstSlip;
            result.current = found->current;
        }
        results.append(result);
    }
    return results;
}

Exercise::Score Exercise::score() const
{
    return checkScore(checkResults());
}

QString Exercise::scoreText(const Score &score)
{
    // The second condition keeps an empty list, where nothing is left either, from being announced
    // as finished.
    if (score.left == 0 && score.tried + score.shown > 0)
        return tr("Все числа найдены: верно с первой попытки %1 из %2, показано: %3")
                .arg(score.right)
                .arg(score.tried)
                .arg(score.shown);
    return tr("Верно с первой попытки: %1 из %2, показано: %3, осталось: %4")
            .arg(score.right)
            .arg(score.tried)
            .arg(score.shown)
            .arg(score.left);
}

QString Exercise::filled(const QString &text) const
{
    // Only a number the student has found or been shown goes into a text. For any other the empty
    // string is returned, so a hint does not give away a result still to be found.
    return fillBlanks(text, [this](const QString &id) {
        const auto found = answers.constFind(id);
        return found != answers.cend()
                        && (found->current == CheckResult::Right
                            || found->current == CheckResult::Shown)
                ? found->written
                : QString();
    });
}

QString Exercise::wrongHint(const CheckStep &step, int64_t value) const
{
    return filled(::wrongHint(step, value));
}

void Exercise::openVariant(const ClassVariant &variant)
{
    {
        // One change for the window, not one an entry.
        const QSignalBlocker quiet(this);
        // The pair comes first, since setOwnNumbers() accepts g and k only for two accepted
        // primes, and the least common multiple form is set before they are judged.
        setInput(Input::P, variant.p);
        setInput(Input::Q, variant.q);
        setLambdaForm(LambdaForm::Lcm);
        setOwnNumbers(variant.key.g, variant.k);
        // After the key, so that C counts as typed under it.
        setInput(Input::Message, variant.m);
        setInput(Input::ReceivedCipher, variant.hidden.c);
        setInput(Input::R, variant.r);
        setInput(Input::Pm, variant.cipher.c);
        // The second property takes the variant's own P(M) and the hidden C as its two cipher
        // texts.
        setInput(Input::Pm1, variant.cipher.c);
        setInput(Input::Pm2, variant.hidden.c);
        // Set outright, because the received cipher text is C and its decryption need not equal M,
        // which is what recompute() waits for.
        opened = true;
        sheet = variant;
    }
    // Stands outside the block, where the signals are no longer held back; inside it the window
    // would hear nothing.
    emit changed();
}

Exercise::VariantStanding Exercise::variantStanding() const
{
    VariantStanding standing;
    if (!sheet)
        return standing;
    standing.number = sheet->number;
    standing.code = sheet->code;
    // The parameter now hides the member of that name. An empty entry is nullopt and differs from
    // any given number, so a cleared entry counts as changed.
    const auto compare = [&standing](const QString &name, std::optional<int32_t> now,
                                     int32_t given) {
        if (now != given)
            standing.changed.append(name);
    };
    const auto shown = [](int32_t value) {
        return value != 0 ? std::optional<int32_t>(value) : std::nullopt;
    };
    compare(QStringLiteral("p"), input(Input::P), sheet->p);
    compare(QStringLiteral("q"), input(Input::Q), sheet->q);
    // A key of another pair, made before p or q were typed back, is not the
    // sheet's key either.
    const bool sheetPair = now.generation.p == sheet->p && now.generation.q == sheet->q;
    // The g is compared only if the key was made for the sheet's pair. Otherwise it counts as
    // changed, even if the number happens to be the same.
    compare(QStringLiteral("g"), keyExists() && sheetPair ? shown(key().g) : std::nullopt,
            sheet->key.g);
    // The variant is opened with the least common multiple, so choosing the other λ is a change
    // although g and n are the same.
    if (form != LambdaForm::Lcm)
        standing.changed.append(tr("λ (взято φ(n))"));
    compare(QStringLiteral("k"), shown(now.k), sheet->k);
    compare(QStringLiteral("M"), input(Input::Message), sheet->m);
    compare(QStringLiteral("C"), input(Input::ReceivedCipher), sheet->hidden.c);
    compare(QStringLiteral("r"), input(Input::R), sheet->r);
    compare(tr("P(m) первого свойства"), input(Input::Pm), sheet->cipher.c);
    compare(QStringLiteral("P(m1)"), input(Input::Pm1), sheet->cipher.c);
    compare(QStringLiteral("P(m2)"), input(Input::Pm2), sheet->hidden.c);
    return standing;
}

QString Exercise::VariantStanding::text() const
{
    if (!opened())
        return QString();
    if (holds())
        return Exercise::tr("Вариант %1, код %2: числа в окне — числа этого варианта.")
                .arg(number)
                .arg(code);
    // The last two texts are put in by one call, so that a percent sign in one could not be taken
    // for a place of the other.
    return Exercise::tr("Числа в окне уже не те, что в варианте %1 (код %2): изменены %3.")
            .arg(number)
            .arg(code, changed.join(QLatin1String(", ")));
}
