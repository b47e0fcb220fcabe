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

size_t slot(Input input)
{
    return size_t(input);
}

} // namespace

Exercise::Exercise(QObject *parent) : QObject(parent) { }

int32_t Exercise::limit(Input input)
{
    return input == Input::P || input == Input::Q ? 100 : INT_MAX;
}

int32_t Exercise::top(Input input) const
{
    if (input == Input::Message && keyExists())
        return key().n - 1;
    return limit(input);
}

bool Exercise::setInput(Input input, std::optional<int32_t> value)
{
    if (value && (*value < 0 || *value > limit(input)))
        return false;
    typed[slot(input)] = value;
    // A refused pair's message was about the pair before this edit.
    if (input == Input::P || input == Input::Q)
        refusal = {};
    recompute();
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
    if (!drawing)
        seedDraws(drawSeed());
    drawing = true;
}

void Exercise::generateKey()
{
    if (!primesReady())
        return;
    seedOnce();
    now.generation = ::generateKey(now.p, now.q, nextDraw, form);
    now.pressed = true;
    drawing = keyExists();
    kDropped = {};
    refusal = refusalReason();
    recompute();
    emit changed();
}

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

void Exercise::setLambdaForm(LambdaForm lambda)
{
    if (lambda == form)
        return;
    form = lambda;
    if (keyExists()) {
        KeyGeneration &generation = now.generation;
        generation.working = withLambda(generation.working, form);
        generation.key.lambda = generation.working.lambda;
        generation.key.mu = generation.working.mu.inverse;
    }
    recompute();
    emit changed();
}

Reason Exercise::ownNumbersMissing() const
{
    if (!primesReady())
        return Reason::OwnPrimesMissing;
    const KeyGeneration pair = typedKey(now.p, now.q, 0);
    if (pair.refusal == KeyGeneration::SamePrimes)
        return { Reason::OwnSamePrimes, { now.p } };
    if (pair.refusal == KeyGeneration::SharedFactor)
        return { Reason::OwnSharedFactor,
                 { now.p, now.q, pair.product, pair.totient, pair.common } };
    return {};
}

int64_t Exercise::ownModulus() const
{
    return ownNumbersMissing().isNone() ? int64_t(now.p) * now.q : 0;
}

bool Exercise::ownGFits(std::optional<int64_t> g) const
{
    return g && ownModulus() != 0 && typedBase(now.p, now.q, *g, form).fault == TypedBase::Fits;
}

Reason Exercise::ownGVerdict(std::optional<int64_t> g) const
{
    const int64_t n = ownModulus();
    if (!g || n == 0)
        return {};
    const TypedBase base = typedBase(now.p, now.q, *g, form);
    switch (base.fault) {
    case TypedBase::Fits:
        return Reason::Fits;
    case TypedBase::NotResidue:
        return *g <= 0 ? Reason(Reason::GNotPositive, { *g, n * n - 1 })
                       : Reason(Reason::GTooLarge, { *g, n * n });
    case TypedBase::SharesFactor:
        return { Reason::GSharesFactor, { *g, n, base.detail } };
    case TypedBase::NoInverse:
        return { Reason::GNoInverse,
                 { *g, base.working.lambda, base.working.nSquared, base.working.u, base.working.l,
                   n, base.detail } };
    }
    return {};
}

bool Exercise::ownKFits(std::optional<int64_t> k) const
{
    const int64_t n = ownModulus();
    return n != 0 && (!k || (*k >= 1 && *k < n && gcd(int32_t(*k), int32_t(n)) == 1));
}

Reason Exercise::ownKVerdict(std::optional<int64_t> k) const
{
    const int64_t n = ownModulus();
    if (n == 0)
        return {};
    if (!k)
        return now.k != 0 ? Reason(Reason::KEmptyKept, { now.k }) : Reason(Reason::KEmptyUnset);
    if (*k < 1 || *k >= n)
        return { Reason::KOutOfRange, { *k, n - 1 } };
    const int32_t common = gcd(int32_t(*k), int32_t(n));
    if (common != 1)
        return { Reason::KSharesFactor, { *k, n, common } };
    return Reason::Fits;
}

bool Exercise::setOwnNumbers(int64_t g, std::optional<int64_t> k)
{
    if (!ownGFits(g) || !ownKFits(k))
        return false;
    now.generation = typedKey(now.p, now.q, int32_t(g), form);
    now.pressed = true;
    kDropped = {};
    refusal = {};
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
    now.p = primeAccepted(Input::P) ? *input(Input::P) : 0;
    now.q = primeAccepted(Input::Q) ? *input(Input::Q) : 0;
    keepK();
    const PaillierKey &used = key();

    // Only a residue 0 … n − 1 encrypted with both g and k is a cipher
    // text; an empty entry is a message not yet written, not the message 0.
    const std::optional<int32_t> message = input(Input::Message);
    now.cipher.reset();
    if (keyExists() && now.k != 0 && message && *message < used.n)
        now.cipher = cipherWorking(used, now.k, *message);

    now.decryption.reset();
    if (holdsCipherText(Input::ReceivedCipher)) {
        now.decryption = decryptionWorking(used, *input(Input::ReceivedCipher));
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
    session.exerciseChanged();
}

// A k is kept only while it is one for the key: 0 < k < n and
// gcd(k, n) = 1. One the key took away is said, until a new k.
void Exercise::keepK()
{
    const int32_t k = now.k;
    if (k == 0)
        return;
    const PaillierKey &used = key();
    if (keyExists() && k < used.n && gcd(k, used.n) == 1) {
        kDropped = {};
        return;
    }
    if (keyExists())
        kDropped = k >= used.n
                ? Reason(Reason::KTooLargeForKey, { k, used.n })
                : Reason(Reason::KSharesFactorWithKey, { k, used.n, gcd(k, used.n) });
    now.k = 0;
    now.kTyped = false;
}

bool Exercise::holdsCipherText(Input input) const
{
    const std::optional<int32_t> value = this->input(input);
    return value && isCipherText(key(), *value);
}

Reasons Exercise::status(std::optional<Input> edited) const
{
    Reasons message;
    if (edited)
        message = fault(*edited);
    if (message.isEmpty() && edited && !hint(*edited).isNone())
        message = { hint(*edited) };
    if (message.isEmpty())
        message = pairFault();
    if (message.isEmpty() && !kDropped.isNone())
        message = { kDropped };
    for (Input entry :
         { Input::Message, Input::ReceivedCipher, Input::Pm, Input::Pm1, Input::Pm2 }) {
        if (!message.isEmpty())
            break;
        message = fault(entry);
    }
    return message;
}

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

Reason Exercise::rule(Input input) const
{
    if (input != Input::Message)
        return { Reason::EntryRange, { limit(input) }, name(input) };
    if (!keyExists())
        return Reason::MessageRuleWithoutKey;
    return { Reason::MessageRule, { int64_t(key().n) - 1, key().n } };
}

Reasons Exercise::fault(Input input) const
{
    if (input == Input::P || input == Input::Q) {
        const Reason reason = primeFault(input);
        return reason.isNone() ? Reasons() : withKeyOnScreen(reason);
    }
    const std::optional<int32_t> typedValue = this->input(input);
    if (!typedValue || !keyExists())
        return {};
    const int32_t value = *typedValue;
    const PaillierKey &used = key();
    if (input == Input::Message) {
        if (value < used.n)
            return {};
        return { Reason(Reason::MessageOutOfRange, { value, int64_t(used.n) - 1, used.n }) };
    }
    if (input == Input::P || input == Input::Q || input == Input::R || holdsCipherText(input))
        return {};
    if (value <= 0)
        return { Reason(Reason::NotCipherTooSmall, { value, int64_t(used.nSquared) - 1 },
                        name(input)) };
    if (value >= used.nSquared)
        return { Reason(Reason::NotCipherTooLarge, { value, used.nSquared }, name(input)) };
    return { Reason(Reason::NotCipherSharesFactor, { value, used.n, gcd(value, used.n) },
                    name(input)) };
}

Reason Exercise::hint(Input input) const
{
    if (!this->input(input))
        return {};
    if (input == Input::Message) {
        if (!keyExists())
            return Reason::MessageNeedsKey;
        if (now.k == 0)
            return Reason::MessageNeedsK;
        return {};
    }
    if (input != Input::P && input != Input::Q && input != Input::R && !keyExists())
        return Reason::DecryptionNeedsKey;
    return {};
}

Reasons Exercise::pairFault() const
{
    if (!refusal.isNone())
        return { refusal };
    // «Генерировать» is named only while it can be pressed: with two primes.
    if (!primesReady()) {
        for (Input prime : { Input::P, Input::Q }) {
            const Reason reason = primeFault(prime);
            if (!reason.isNone())
                return withKeyOnScreen(reason);
        }
        if (keyExists())
            return withKeyOnScreen(Reason::NewKeyNeedsPrimes);
        return {};
    }
    if (!keyOnScreen().isNone())
        return withKeyOnScreen(Reason::NewPrimesNeedPress);
    return {};
}

Reason Exercise::keyOnScreen() const
{
    const KeyGeneration &generation = now.generation;
    if (keyExists() && (now.p != generation.p || now.q != generation.q))
        return { Reason::KeyOnScreen, { generation.p, generation.q } };
    return {};
}

Reasons Exercise::withKeyOnScreen(const Reason &reason) const
{
    const Reason whose = keyOnScreen();
    return whose.isNone() ? Reasons { reason } : Reasons { whose, reason };
}

// Why a typed p or q is not prime, as a student checks it: its smallest
// divisor and the other factor.
Reason Exercise::primeFault(Input prime) const
{
    const std::optional<int32_t> value = input(prime);
    if (!value || isPrime(*value))
        return {};
    if (*value < 2)
        return { Reason::NotPrimeBelowTwo, { *value }, name(prime) };
    int32_t divisor = 2;
    while (*value % divisor != 0)
        ++divisor;
    return { Reason::NotPrime, { *value, divisor, *value / divisor }, name(prime) };
}

Reason Exercise::refusalReason() const
{
    const KeyGeneration &generation = now.generation;
    switch (generation.refusal) {
    case KeyGeneration::SamePrimes:
        return { Reason::RefusedSamePrimes, { now.p } };
    case KeyGeneration::SharedFactor:
        return { Reason::RefusedSharedFactor,
                 { generation.product, generation.totient, generation.common } };
    case KeyGeneration::NoBase:
        return { Reason::RefusedNoBase, { generation.draws } };
    case KeyGeneration::None:
        break;
    }
    return {};
}

// A cipher text typed under one key and now decrypted under another gives
// another number, which is right for the new key but no longer the message
// it was made of.
Reason Exercise::oldCipherNote() const
{
    const std::optional<int32_t> value = input(Input::ReceivedCipher);
    if (!value || received.value != value || received.n == 0 || !received.decrypted
        || !now.decryption || now.decryption->decrypted == *received.decrypted
        || (received.n == key().n && received.g == key().g))
        return {};
    return { Reason::OldCipherText,
             { *value, received.n, received.g, key().n, key().g, now.decryption->decrypted,
               *received.decrypted } };
}

Reason Exercise::keyNeededForK()
{
    return Reason::KeyNeededForK;
}

Reason Exercise::propertiesOpenedNote() const
{
    return { Reason::PropertiesOpened, { now.decryption ? now.decryption->decrypted : 0 } };
}

void Exercise::openVariant(const ClassVariant &variant)
{
    {
        // One change for the window, not one an entry.
        const QSignalBlocker quiet(this);
        setInput(Input::P, variant.p);
        setInput(Input::Q, variant.q);
        setLambdaForm(LambdaForm::Lcm);
        setOwnNumbers(variant.key.g, variant.k);
        // After the key, so that C counts as typed under it.
        setInput(Input::Message, variant.m);
        setInput(Input::ReceivedCipher, variant.hidden.c);
        setInput(Input::R, variant.r);
        setInput(Input::Pm, variant.cipher.c);
        setInput(Input::Pm1, variant.cipher.c);
        setInput(Input::Pm2, variant.hidden.c);
        opened = true;
        sheet = variant;
    }
    emit changed();
}

Exercise::VariantStanding Exercise::variantStanding() const
{
    VariantStanding standing;
    if (!sheet)
        return standing;
    standing.number = sheet->number;
    standing.code = sheet->code;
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
    compare(QStringLiteral("g"), keyExists() && sheetPair ? shown(key().g) : std::nullopt,
            sheet->key.g);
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
    return Exercise::tr("Числа в окне уже не те, что в варианте %1 (код %2): изменены %3.")
            .arg(number)
            .arg(code, changed.join(QLatin1String(", ")));
}
