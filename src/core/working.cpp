#include "working.h"

InverseWorking inverseWorking(int32_t value, int32_t modulus)
{
    InverseWorking working { value, modulus, 0, {}, 0, false, inverseMod(value, modulus) };
    if (modulus < 2)
        return working;
    working.reduced = truncRem(value, modulus);
    if (working.reduced <= 0) {
        working.divisor = modulus;
        return working;
    }
    // The same recurrence as inverseMod's, with every row kept.
    working.steps.push_back({ modulus, 0, 0 });
    working.steps.push_back({ working.reduced, 0, 1 });
    while (working.steps.back().remainder != 0) {
        EuclidStep &current = working.steps.back();
        const EuclidStep &before = working.steps[working.steps.size() - 2];
        current.quotient = before.remainder / current.remainder;
        const EuclidStep next { before.remainder - current.quotient * current.remainder, 0,
                                before.coefficient - current.quotient * current.coefficient };
        working.steps.push_back(next);
    }
    working.divisor = working.steps[working.steps.size() - 2].remainder;
    working.exists = working.divisor == 1;
    return working;
}

KeyWorking keyWorking(int32_t p, int32_t q, int32_t g)
{
    KeyWorking working {};
    working.p = p;
    working.q = q;
    working.n = wrapMul(p, q);
    working.nSquared = wrapMul(working.n, working.n);
    working.pMinusOne = wrapAdd(p, -1);
    working.qMinusOne = wrapAdd(q, -1);
    working.lambda = lcm(working.pMinusOne, working.qMinusOne);
    working.g = g;
    working.u = powMod(g, working.lambda, working.nSquared);
    working.l = truncDiv(wrapAdd(working.u, -1), working.n);
    working.mu = inverseWorking(working.l, working.n);
    return working;
}

std::vector<RefusedDraw> refusedDraws(const std::vector<int32_t> &draws, const PaillierState &key)
{
    std::vector<RefusedDraw> refused;
    for (int32_t g : draws) {
        const int32_t common = gcd(g, key.nSquared);
        if (common != 1) {
            refused.push_back({ g, RefusedDraw::SharesFactor, common });
            continue;
        }
        PaillierState trial = key;
        trial.g = g;
        const int32_t mu = trial.computeMu();
        if (mu == 0)
            refused.push_back(
                    { g, RefusedDraw::NoInverse,
                      inverseWorking(trial.lFunction(powMod(g, key.lambda, key.nSquared)), key.n)
                              .divisor });
        else if (mu == g)
            refused.push_back({ g, RefusedDraw::MuIsG, mu });
    }
    return refused;
}

CipherWorking cipherWorking(const PaillierState &key, int32_t m)
{
    CipherWorking working { key.g, m, key.k, key.n, key.nSquared, 0, 0, 0 };
    working.messagePower = powMod(key.g, m, key.nSquared);
    working.blindingPower = powMod(key.k, key.n, key.nSquared);
    working.c = productMod(working.messagePower, working.blindingPower, key.nSquared);
    return working;
}

DecryptionWorking decryptionWorking(const PaillierState &key, int32_t c)
{
    DecryptionWorking working { c, key.lambda, key.n, key.nSquared, key.mu, 0, 0, 0, 0 };
    working.power = powMod(c, key.lambda, key.nSquared);
    working.l = truncDiv(wrapAdd(working.power, -1), key.n);
    working.product = wrapMul(working.l, key.mu);
    working.decrypted = fmodReduce(working.product, key.n);
    return working;
}

FirstPropertyWorking firstPropertyWorking(const PaillierState &key, int32_t pm, int32_t r)
{
    FirstPropertyWorking working {};
    working.pm = pm;
    working.r = r;
    working.n = key.n;
    working.nSquared = key.nSquared;
    working.power = powMod(pm, r, key.nSquared);
    working.left = decryptionWorking(key, working.power);
    working.message = decryptionWorking(key, pm);
    working.right = remainder64(int64_t(r) * working.message.decrypted, key.n);
    return working;
}

SecondPropertyWorking secondPropertyWorking(const PaillierState &key, int32_t pm1, int32_t pm2)
{
    SecondPropertyWorking working {};
    working.pm1 = pm1;
    working.pm2 = pm2;
    working.n = key.n;
    working.nSquared = key.nSquared;
    working.product = productMod(pm1, pm2, key.nSquared);
    working.left = decryptionWorking(key, working.product);
    working.first = decryptionWorking(key, pm1);
    working.second = decryptionWorking(key, pm2);
    working.right = remainder64(int64_t(working.first.decrypted) + working.second.decrypted, key.n);
    return working;
}
