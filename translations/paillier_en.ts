<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="ru">
<context>
    <name>AboutBox</name>
    <message>
        <source>Начальное число: %1 (задано преподавателем)</source>
        <translation>Seed: %1 (set by the teacher)</translation>
    </message>
    <message>
        <source>Начальное число: по часам</source>
        <translation>Seed: from the clock</translation>
    </message>
    <message>
        <source>Шрифты: %1</source>
        <translation>Fonts: %1</translation>
    </message>
    <message>
        <source>Шрифты системы: %1</source>
        <translation>System&apos;s fonts: %1</translation>
    </message>
    <message>
        <source>Версия %1</source>
        <translation>Version %1</translation>
    </message>
    <message>
        <source>Учебная программа: открытый и закрытый ключи, шифрование, расшифровка и гомоморфные свойства криптосистемы Пэйе на малых числах.</source>
        <translation>A teaching program: the public and private keys, encryption, decryption and the homomorphic properties of the Paillier cryptosystem on small numbers.</translation>
    </message>
    <message>
        <source>© 2026 Seed 7dcfeea5 maintainers. Лицензия MIT.</source>
        <translation>© 2026 Seed 7dcfeea5 maintainers. MIT licence.</translation>
    </message>
    <message>
        <source>Криптосистема Пэйе</source>
        <translation>Paillier Cryptosystem</translation>
    </message>
    <message>
        <source>О программе</source>
        <translation>About</translation>
    </message>
</context>
<context>
    <name>AuthorDialog</name>
    <message>
        <source>Чей отчёт</source>
        <translation>Whose Report</translation>
    </message>
    <message>
        <source>Эти строки встанут в начало отчёта, а фамилия и вариант — в имя файла. Любую можно оставить пустой.</source>
        <translation>These lines go at the top of the report, and the name and variant into the file name. Any of them may stay empty.</translation>
    </message>
    <message>
        <source>&amp;Фамилия, имя:</source>
        <translation>&amp;Name:</translation>
    </message>
    <message>
        <source>&amp;Группа:</source>
        <translation>&amp;Group:</translation>
    </message>
    <message>
        <source>&amp;Вариант:</source>
        <translation>&amp;Variant:</translation>
    </message>
    <message>
        <source>Далее</source>
        <translation>Next</translation>
    </message>
</context>
<context>
    <name>CheckForm</name>
    <message>
        <source>Проверка вычислений</source>
        <translation>Check Your Working</translation>
    </message>
    <message>
        <source>Проверять пока нечего: сначала получите ключи (шаги 1–3 на вкладке «Получатель»).</source>
        <translation>Nothing to check yet: first get the keys (steps 1–3 on the “Receiver” tab).</translation>
    </message>
    <message>
        <source>Вычислите каждое число сами, введите его и нажмите Enter. «Показать» открывает ответ одного шага.</source>
        <translation>Work out each number yourself, type it and press Enter. “Show” opens the answer of one step.</translation>
    </message>
    <message>
        <source>только ответ</source>
        <translation>answer only</translation>
    </message>
    <message>
        <source>Только ответ: %1</source>
        <translation>Answer only: %1</translation>
    </message>
    <message>
        <source>Показать</source>
        <translation>Show</translation>
    </message>
    <message>
        <source>Показать ответ: %1</source>
        <translation>Show the answer: %1</translation>
    </message>
    <message>
        <source>верно</source>
        <translation>right</translation>
    </message>
    <message>
        <source>неверно: %1</source>
        <translation>wrong: %1</translation>
    </message>
    <message>
        <source>показано программой</source>
        <translation>shown by the program</translation>
    </message>
    <message>
        <source>введите число и нажмите Enter</source>
        <translation>type a number and press Enter</translation>
    </message>
</context>
<context>
    <name>CheckSteps</name>
    <message>
        <source>x строки %1</source>
        <translation>x of row %1</translation>
    </message>
    <message>
        <source>возведите %1 в квадрат и возьмите остаток от деления на %2</source>
        <translation>square %1 and take the remainder on division by %2</translation>
    </message>
    <message>
        <source>перемножьте %1 и %2 и возьмите остаток от деления на %3</source>
        <translation>multiply %1 by %2 and take the remainder on division by %3</translation>
    </message>
    <message>
        <source>%1 — остаток по модулю n = %2, а здесь берут остаток по модулю n² = %3.</source>
        <translation>%1 is the remainder modulo n = %2, but here the remainder is taken modulo n² = %3.</translation>
    </message>
    <message>
        <source>%1 = (%2 − 1) mod n — это остаток, а L — частное (%2 − 1) / n нацело.</source>
        <translation>%1 = (%2 − 1) mod n is the remainder, while L is the quotient (%2 − 1) / n in whole numbers.</translation>
    </message>
    <message>
        <source>%1 = %2 / n, округлённое вверх: в (%2 − 1) / n сначала вычитают 1.</source>
        <translation>%1 = %2 / n rounded up: in (%2 − 1) / n, 1 is subtracted first.</translation>
    </message>
    <message>
        <source>%1 = %2: биты показателя %3 прочитаны с другого конца, получилось %4.</source>
        <translation>%1 = %2: the bits of the exponent %3 were read from the wrong end, giving %4.</translation>
    </message>
    <message>
        <source>%1: биты показателя %2 прочитаны с другого конца — по шагам идут от младшего бита к старшему.</source>
        <translation>%1: the bits of the exponent %2 were read from the wrong end — the steps go from the lowest bit to the highest.</translation>
    </message>
    <message>
        <source>%1 = %2: %3, а показатель здесь — λ этого ключа.</source>
        <translation>%1 = %2: %3, but the exponent here is this key’s λ.</translation>
    </message>
    <message>
        <source>%1 = %2 · %2 — квадрат ещё не приведён по модулю %3.</source>
        <translation>%1 = %2 · %2 — the square is not yet reduced modulo %3.</translation>
    </message>
    <message>
        <source>%1 = %2 · %3 — произведение ещё не приведено по модулю %4.</source>
        <translation>%1 = %2 · %3 — the product is not yet reduced modulo %4.</translation>
    </message>
    <message>
        <source>%1: по битам показателя, от младшего к старшему, каждый раз беря остаток от деления на %2</source>
        <translation>%1: by the bits of the exponent, from the lowest to the highest, taking the remainder on division by %2 each time</translation>
    </message>
    <message>
        <source>%1: показатель в двоичной записи</source>
        <translation>%1: the exponent in binary</translation>
    </message>
    <message>
        <source>%1 — сумма степеней двойки; цифры пишут от старшей степени к младшей: 1 там, где степень входит в сумму, и 0 там, где нет</source>
        <translation>%1 is a sum of powers of two; the digits are written from the highest power to the lowest: 1 where the power is in the sum and 0 where it is not</translation>
    </message>
    <message>
        <source>показатель %1 в двоичной записи = </source>
        <translation>exponent %1 in binary = </translation>
    </message>
    <message>
        <source> — по шагам, от младшего бита к старшему:</source>
        <translation> — step by step, from the lowest bit to the highest:</translation>
    </message>
    <message>
        <source>%1 — биты записаны с другого конца: двоичная запись начинается со старшего бита.</source>
        <translation>%1 — the bits are written from the wrong end: binary begins with the highest bit.</translation>
    </message>
    <message>
        <source>%1 — двоичная запись другого числа: %2, а показатель здесь — λ этого ключа.</source>
        <translation>%1 is the binary of another number: %2, but the exponent here is this key’s λ.</translation>
    </message>
    <message>
        <source>%1: бит %2, квадрат</source>
        <translation>%1: bit %2, square</translation>
    </message>
    <message>
        <source>квадрат степени прошлого бита: %1</source>
        <translation>square of the previous bit’s power: %1</translation>
    </message>
    <message>
        <source>бит %1: %2 = %3 mod %4 = </source>
        <translation>bit %1: %2 = %3 mod %4 = </translation>
    </message>
    <message>
        <source>%1: бит %2, произведение</source>
        <translation>%1: bit %2, product</translation>
    </message>
    <message>
        <source>результат прошлого бита · степень этого бита: %1</source>
        <translation>previous bit’s result · this bit’s power: %1</translation>
    </message>
    <message>
        <source>бит %1 равен 1: результат = %2 · %3 mod %4 = </source>
        <translation>bit %1 is 1: result = %2 · %3 mod %4 = </translation>
    </message>
    <message>
        <source>результат бита %1</source>
        <translation>result of bit %1</translation>
    </message>
    <message>
        <source>L(u)</source>
        <translation>L(u)</translation>
    </message>
    <message>
        <source>остаток строки %1</source>
        <translation>remainder of row %1</translation>
    </message>
    <message>
        <source>частное строки %1</source>
        <translation>quotient of row %1</translation>
    </message>
    <message>
        <source>строка %1: </source>
        <translation>row %1: </translation>
    </message>
    <message>
        <source>Евклид, строка %1: остаток</source>
        <translation>Euclid, row %1: remainder</translation>
    </message>
    <message>
        <source>остаток строки %1 = %2 − %3 · %4</source>
        <translation>remainder of row %1 = %2 − %3 · %4</translation>
    </message>
    <message>
        <source>остаток = </source>
        <translation>remainder = </translation>
    </message>
    <message>
        <source>Евклид, строка %1: частное</source>
        <translation>Euclid, row %1: quotient</translation>
    </message>
    <message>
        <source>частное строки %1 = %2 / %3 нацело</source>
        <translation>quotient of row %1 = %2 / %3 in whole numbers</translation>
    </message>
    <message>
        <source>частное = </source>
        <translation>quotient = </translation>
    </message>
    <message>
        <source>Евклид, строка %1: коэффициент x</source>
        <translation>Euclid, row %1: coefficient x</translation>
    </message>
    <message>
        <source>x строки %1 = %2 − %3 · %4</source>
        <translation>x of row %1 = %2 − %3 · %4</translation>
    </message>
    <message>
        <source>x = </source>
        <translation>x = </translation>
    </message>
    <message>
        <source>%1 — знак x перепутан: x строки %2 = x строки %3 − частное строки %4 · x строки %4; вычитают по порядку, со знаками.</source>
        <translation>%1 — the sign of x is wrong: x of row %2 = x of row %3 − quotient of row %4 · x of row %4; subtract in order, with the signs.</translation>
    </message>
    <message>
        <source>Расширенный алгоритм Евклида для n = %1 и %2: строка 0 — остаток %1, x = 0; строка 1 — остаток %3, x = 1. Каждая следующая строка = предыдущая − частное · текущая.</source>
        <translation>The extended Euclidean algorithm for n = %1 and %2: row 0 — remainder %1, x = 0; row 1 — remainder %3, x = 1. Each next row = the previous one − quotient · the current one.</translation>
    </message>
    <message>
        <source>μ = L(u)^−1 mod n = %1^−1 mod %2: коэффициент x последней строки с ненулевым остатком, взятый по модулю %2</source>
        <translation>μ = L(u)^−1 mod n = %1^−1 mod %2: the coefficient x of the last row with a non-zero remainder, taken modulo %2</translation>
    </message>
    <message>
        <source>μ</source>
        <translation>μ</translation>
    </message>
    <message>
        <source>μ = L(u)^{−1} mod n = %1^{−1} mod %2 = </source>
        <translation>μ = L(u)^{−1} mod n = %1^{−1} mod %2 = </translation>
    </message>
    <message>
        <source>Это само L(u), а μ — число, обратное к L(u) по модулю n: его ещё нужно найти.</source>
        <translation>This is L(u) itself, while μ is the inverse of L(u) modulo n: it is still to be found.</translation>
    </message>
    <message>
        <source>%1 = %2^−1 mod n²: обратное взято по модулю n² = %3, а μ = L(u)^−1 mod n = %2^−1 mod %4.</source>
        <translation>%1 = %2^−1 mod n²: the inverse was taken modulo n² = %3, but μ = L(u)^−1 mod n = %2^−1 mod %4.</translation>
    </message>
    <message>
        <source>%1 — x последней строки с ненулевым остатком, но x не приведён по модулю n: μ = x mod n — число от 0 до n − 1.</source>
        <translation>%1 is x of the last row with a non-zero remainder, but x is not reduced modulo n: μ = x mod n, a number from 0 to n − 1.</translation>
    </message>
    <message>
        <source>μ = x mod n = %1 mod %2 = </source>
        <translation>μ = x mod n = %1 mod %2 = </translation>
    </message>
    <message>
        <source>μ = x строки %1 mod n = %2 mod %3: остаток от деления на %3, не меньше 0</source>
        <translation>μ = x of row %1 mod n = %2 mod %3: the remainder on division by %3, never below 0</translation>
    </message>
    <message>
        <source>показатель взят НОК(p − 1, q − 1) = НОК(%1, %2)</source>
        <translation>the exponent taken was lcm(p − 1, q − 1) = lcm(%1, %2)</translation>
    </message>
    <message>
        <source>показатель взят φ(n) = (p − 1)(q − 1) = %1 · %2</source>
        <translation>the exponent taken was φ(n) = (p − 1)(q − 1) = %1 · %2</translation>
    </message>
    <message>
        <source>n = p · q = %1 · %2 = %3
g = %4
n² = %3 · %3 = %5</source>
        <translation>n = p · q = %1 · %2 = %3
g = %4
n² = %3 · %3 = %5</translation>
    </message>
    <message>
        <source>λ = НОК(p − 1, q − 1) = НОК(%1, %2)</source>
        <translation>λ = lcm(p − 1, q − 1) = lcm(%1, %2)</translation>
    </message>
    <message>
        <source>λ = φ(n) = (p − 1)(q − 1) = %1 · %2</source>
        <translation>λ = φ(n) = (p − 1)(q − 1) = %1 · %2</translation>
    </message>
    <message>
        <source>λ</source>
        <translation>λ</translation>
    </message>
    <message>
        <source>%1 = НОК(p − 1, q − 1) = НОК(%2, %3), а этот ключ берёт λ = φ(n) = (p − 1)(q − 1).</source>
        <translation>%1 = lcm(p − 1, q − 1) = lcm(%2, %3), but this key takes λ = φ(n) = (p − 1)(q − 1).</translation>
    </message>
    <message>
        <source>%1 = φ(n) = (p − 1)(q − 1) = %2 · %3, а этот ключ берёт λ = НОК(p − 1, q − 1).</source>
        <translation>%1 = φ(n) = (p − 1)(q − 1) = %2 · %3, but this key takes λ = lcm(p − 1, q − 1).</translation>
    </message>
    <message>
        <source>u</source>
        <translation>u</translation>
    </message>
    <message>
        <source>u = g^{λ} mod n²</source>
        <translation>u = g^{λ} mod n²</translation>
    </message>
    <message>
        <source>u = g^λ mod n² = %1^%2 mod %3</source>
        <translation>u = g^λ mod n² = %1^%2 mod %3</translation>
    </message>
    <message>
        <source>L(u) = (u − 1) / n = (%1 − 1) / %2: u − 1 делится на n нацело</source>
        <translation>L(u) = (u − 1) / n = (%1 − 1) / %2: u − 1 divides by n exactly</translation>
    </message>
    <message>
        <source>L(u) = (u − 1) / n = (%1 − 1) / %2 = </source>
        <translation>L(u) = (u − 1) / n = (%1 − 1) / %2 = </translation>
    </message>
    <message>
        <source>g^M mod n²</source>
        <translation>g^M mod n²</translation>
    </message>
    <message>
        <source>g^{M} mod n²</source>
        <translation>g^{M} mod n²</translation>
    </message>
    <message>
        <source>g^M mod n² = %1</source>
        <translation>g^M mod n² = %1</translation>
    </message>
    <message>
        <source>P(M) = g^{M} · k^{n} mod n²</source>
        <translation>P(M) = g^{M} · k^{n} mod n²</translation>
    </message>
    <message>
        <source>k^n mod n²</source>
        <translation>k^n mod n²</translation>
    </message>
    <message>
        <source>k^{n} mod n²</source>
        <translation>k^{n} mod n²</translation>
    </message>
    <message>
        <source>k^n mod n² = %1</source>
        <translation>k^n mod n² = %1</translation>
    </message>
    <message>
        <source>g^M</source>
        <translation>g^M</translation>
    </message>
    <message>
        <source>k^n</source>
        <translation>k^n</translation>
    </message>
    <message>
        <source>P(M)</source>
        <translation>P(M)</translation>
    </message>
    <message>
        <source>P(M) = g^M · k^n mod n² — %1</source>
        <translation>P(M) = g^M · k^n mod n² — %1</translation>
    </message>
    <message>
        <source>P(M) = %1 · %2 mod %3 = </source>
        <translation>P(M) = %1 · %2 mod %3 = </translation>
    </message>
    <message>
        <source>g^{M}</source>
        <translation>g^{M}</translation>
    </message>
    <message>
        <source>k^{n}</source>
        <translation>k^{n}</translation>
    </message>
    <message>
        <source>%1 = %2 · %3 — произведение ещё не приведено по модулю n = %4.</source>
        <translation>%1 = %2 · %3 — the product is not yet reduced modulo n = %4.</translation>
    </message>
    <message>
        <source>Это %1 mod n: умножить на μ забыли.</source>
        <translation>This is %1 mod n: the multiplication by μ was forgotten.</translation>
    </message>
    <message>
        <source>c^λ mod n²</source>
        <translation>c^λ mod n²</translation>
    </message>
    <message>
        <source>c^{λ} mod n²</source>
        <translation>c^{λ} mod n²</translation>
    </message>
    <message>
        <source>c^λ mod n² = %1^%2 mod %3</source>
        <translation>c^λ mod n² = %1^%2 mod %3</translation>
    </message>
    <message>
        <source>D(c) = L(c^{λ} mod n²) · μ mod n, c = %1</source>
        <translation>D(c) = L(c^{λ} mod n²) · μ mod n, c = %1</translation>
    </message>
    <message>
        <source>L</source>
        <translation>L</translation>
    </message>
    <message>
        <source>L = (c^λ mod n² − 1) / n = (%1 − 1) / %2: делится нацело</source>
        <translation>L = (c^λ mod n² − 1) / n = (%1 − 1) / %2: it divides exactly</translation>
    </message>
    <message>
        <source>L = (%1 − 1) / %2 = </source>
        <translation>L = (%1 − 1) / %2 = </translation>
    </message>
    <message>
        <source>D(c)</source>
        <translation>D(c)</translation>
    </message>
    <message>
        <source>D(c) = L · μ mod n — %1</source>
        <translation>D(c) = L · μ mod n — %1</translation>
    </message>
    <message>
        <source>D(c) = L · μ mod n = %1 · %2 mod %3 = </source>
        <translation>D(c) = L · μ mod n = %1 · %2 mod %3 = </translation>
    </message>
    <message>
        <source>D(c) = L(%1^%2 mod %3) · %4 mod %5, где c = %6</source>
        <translation>D(c) = L(%1^%2 mod %3) · %4 mod %5, where c = %6</translation>
    </message>
    <message>
        <source>c</source>
        <translation>c</translation>
    </message>
    <message>
        <source>D(%1)</source>
        <translation>D(%1)</translation>
    </message>
    <message>
        <source>%1 = M = %2</source>
        <translation>%1 = M = %2</translation>
    </message>
    <message>
        <source>P(m)^r mod n²</source>
        <translation>P(m)^r mod n²</translation>
    </message>
    <message>
        <source>P(m)^{r} mod n²</source>
        <translation>P(m)^{r} mod n²</translation>
    </message>
    <message>
        <source>P(m)^r mod n² = %1</source>
        <translation>P(m)^r mod n² = %1</translation>
    </message>
    <message>
        <source>D(P(m)^r mod n²)</source>
        <translation>D(P(m)^r mod n²)</translation>
    </message>
    <message>
        <source>Левая часть: D(%1) = </source>
        <translation>Left side: D(%1) = </translation>
    </message>
    <message>
        <source>P(m)^{r}</source>
        <translation>P(m)^{r}</translation>
    </message>
    <message>
        <source>L(c^λ mod n²)</source>
        <translation>L(c^λ mod n²)</translation>
    </message>
    <message>
        <source>(r · m) mod n</source>
        <translation>(r · m) mod n</translation>
    </message>
    <message>
        <source>(r · m) mod n = (%1 · m) mod %2, где m = %3</source>
        <translation>(r · m) mod n = (%1 · m) mod %2, where m = %3</translation>
    </message>
    <message>
        <source>Правая часть: (r · m) mod n = (%1 · D(%2)) mod %3 = </source>
        <translation>Right side: (r · m) mod n = (%1 · D(%2)) mod %3 = </translation>
    </message>
    <message>
        <source>%1 = r · m — произведение ещё не приведено по модулю n = %2.</source>
        <translation>%1 = r · m — the product is not yet reduced modulo n = %2.</translation>
    </message>
    <message>
        <source>P(m1) · P(m2) mod n²</source>
        <translation>P(m1) · P(m2) mod n²</translation>
    </message>
    <message>
        <source>P(m1) · P(m2) mod n² — %1</source>
        <translation>P(m1) · P(m2) mod n² — %1</translation>
    </message>
    <message>
        <source>P(m1) · P(m2) mod n² = %1 · %2 mod %3 = </source>
        <translation>P(m1) · P(m2) mod n² = %1 · %2 mod %3 = </translation>
    </message>
    <message>
        <source>D(P(m1) · P(m2) mod n²)</source>
        <translation>D(P(m1) · P(m2) mod n²)</translation>
    </message>
    <message>
        <source>(m1 + m2) mod n</source>
        <translation>(m1 + m2) mod n</translation>
    </message>
    <message>
        <source>(m1 + m2) mod n = (m1 + m2) mod %1, где m1 = %2, m2 = %3</source>
        <translation>(m1 + m2) mod n = (m1 + m2) mod %1, where m1 = %2, m2 = %3</translation>
    </message>
    <message>
        <source>Правая часть: (m1 + m2) mod n = (D(%1) + D(%2)) mod %3 = </source>
        <translation>Right side: (m1 + m2) mod n = (D(%1) + D(%2)) mod %3 = </translation>
    </message>
    <message>
        <source>%1 = m1 + m2 — сумма ещё не приведена по модулю n = %2.</source>
        <translation>%1 = m1 + m2 — the sum is not yet reduced modulo n = %2.</translation>
    </message>
    <message>
        <source>В двоичной записи только цифры 0 и 1.</source>
        <translation>Binary has only the digits 0 and 1.</translation>
    </message>
    <message>
        <source>Не больше %1 цифр: в числах этой работы их меньше.</source>
        <translation>No more than %1 digits: the numbers of this exercise have fewer.</translation>
    </message>
    <message>
        <source>«%1» — не целое число: только цифры 0–9, а перед отрицательным — минус «-».</source>
        <translation>“%1” is not a whole number: only the digits 0–9, and a minus “-” before a negative one.</translation>
    </message>
    <message>
        <source>«%1» — не целое число: только цифры 0–9.</source>
        <translation>“%1” is not a whole number: only the digits 0–9.</translation>
    </message>
</context>
<context>
    <name>ClassDialog</name>
    <message>
        <source>Число студентов:</source>
        <translation>Number of students:</translation>
    </message>
    <message>
        <source>Файл имён:</source>
        <translation>Names file:</translation>
    </message>
    <message>
        <source>Выбрать…</source>
        <translation>Choose…</translation>
    </message>
    <message>
        <source>Создать</source>
        <translation>Create</translation>
    </message>
    <message>
        <source>Варианты для группы</source>
        <translation>Variants for a Class</translation>
    </message>
    <message>
        <source>UTF-8, по имени в строке</source>
        <translation>UTF-8, one name a line</translation>
    </message>
    <message>
        <source>Варианты Пэйе</source>
        <translation>Paillier variants</translation>
    </message>
    <message>
        <source>Начальное число (0 … 4294967295):</source>
        <translation>Seed (0 … 4294967295):</translation>
    </message>
    <message>
        <source>Папка:</source>
        <translation>Folder:</translation>
    </message>
    <message>
        <source>Каждому студенту — свой вариант: листы заданий, ключ ответов, таблица и тест для Moodle. Запишите начальное число: по нему варианты можно получить снова.</source>
        <translation>A variant of their own for each student: task sheets, an answer key, a table and a Moodle quiz. Write the seed down: it gives the same variants again.</translation>
    </message>
    <message>
        <source>Файл имён</source>
        <translation>Names File</translation>
    </message>
    <message>
        <source>Текст (*.txt);;Все файлы (*)</source>
        <translation>Text (*.txt);;All files (*)</translation>
    </message>
    <message>
        <source>Папка для файлов</source>
        <translation>Folder for the Files</translation>
    </message>
    <message>
        <source>Файл имён «%1» не читается.</source>
        <translation>The names file “%1” cannot be read.</translation>
    </message>
    <message>
        <source>Файл имён не подходит: %1.</source>
        <translation>The names file will not do: %1.</translation>
    </message>
    <message>
        <source>Начальное число должно быть целым от 0 до 4294967295.</source>
        <translation>The seed must be a whole number from 0 to 4294967295.</translation>
    </message>
    <message>
        <source>Ничего не записано: прежний набор в папке остался.</source>
        <translation>Nothing written: the earlier pack stays in the folder.</translation>
    </message>
    <message>
        <source>Файлы не записаны: %1. В папке ничего не изменилось.</source>
        <translation>The files were not written: %1. Nothing in the folder has changed.</translation>
    </message>
    <message>
        <source>Готово: %1 вариантов, начальное число %2. Файлы в папке «%3»: %4.</source>
        <translation>Done: %1 variants, seed %2. The files in the folder “%3”: %4.</translation>
    </message>
    <message>
        <source>Заменить прежний набор?</source>
        <translation>Replace the earlier pack?</translation>
    </message>
    <message>
        <source>В папке «%1» уже лежит набор вариантов: %2.</source>
        <translation>The folder “%1” already holds a class pack: %2.</translation>
    </message>
    <message>
        <source>В папке «%1» уже лежит набор вариантов с начальным числом %3: %2.</source>
        <translation>The folder “%1” already holds a class pack with the seed %3: %2.</translation>
    </message>
    <message>
        <source>Если листы этого набора уже розданы, без его файлов их не проверить. Заменить его новым?</source>
        <translation>If this pack’s sheets have already been handed out, they cannot be checked without its files. Replace it with the new one?</translation>
    </message>
    <message>
        <source>Заменить</source>
        <translation>Replace</translation>
    </message>
</context>
<context>
    <name>ClassPack</name>
    <message>
        <source>Код варианта: &lt;b&gt;%1&lt;/b&gt;</source>
        <translation>Variant code: &lt;b&gt;%1&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Криптосистема Пэйе — вариант %1</source>
        <translation>Paillier Cryptosystem — variant %1</translation>
    </message>
    <message>
        <source>&lt;p&gt;Фамилия, имя: %1&lt;/p&gt;</source>
        <translation>&lt;p&gt;Name: %1&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Даны: %1.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Given: %1.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p style=&quot;margin-top: 14px&quot;&gt;&lt;i&gt;Проверить себя: в программе «Криптосистема Пэйе» выберите «Файл» → «Открыть вариант…» и введите код %1 — программа задаст все числа этого листа; затем «Вычисления» → «Проверить себя».&lt;/i&gt;&lt;/p&gt;</source>
        <translation>&lt;p style=&quot;margin-top: 14px&quot;&gt;&lt;i&gt;Check yourself: in the program “Paillier Cryptosystem” choose “File” → “Open Variant…” and type the code %1 — the program sets every number of this sheet; then “Calculations” → “Check Yourself”.&lt;/i&gt;&lt;/p&gt;</translation>
    </message>
    <message>
        <source>P(m) первого свойства</source>
        <translation>P(m) of the first property</translation>
    </message>
    <message>
        <source>P(m1), P(m2) второго свойства</source>
        <translation>P(m1), P(m2) of the second property</translation>
    </message>
    <message>
        <source>Итоги отчёта</source>
        <translation>Report results</translation>
    </message>
    <message>
        <source>Скрыто</source>
        <translation>Hidden</translation>
    </message>
    <message>
        <source>C зашифрован с k′&amp;nbsp;=&amp;nbsp;%1, m′&amp;nbsp;=&amp;nbsp;%2</source>
        <translation>C encrypted with k′&amp;nbsp;=&amp;nbsp;%1, m′&amp;nbsp;=&amp;nbsp;%2</translation>
    </message>
    <message>
        <source>Криптосистема Пэйе %1</source>
        <translation>Paillier Cryptosystem %1</translation>
    </message>
    <message>
        <source>Криптосистема Пэйе — задания, seed %1</source>
        <translation>Paillier Cryptosystem — tasks, seed %1</translation>
    </message>
    <message>
        <source>Криптосистема Пэйе — ответы, seed %1</source>
        <translation>Paillier Cryptosystem — answers, seed %1</translation>
    </message>
</context>
<context>
    <name>ClassVariants</name>
    <message>
        <source>&lt;p&gt;Даны: %1.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Given: %1.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Ключи</source>
        <translation>Keys</translation>
    </message>
    <message>
        <source>Зашифруйте M с k</source>
        <translation>Encrypt M with k</translation>
    </message>
    <message>
        <source>Расшифруйте C</source>
        <translation>Decrypt C</translation>
    </message>
    <message>
        <source>Первое свойство: P(M) и r</source>
        <translation>First property: P(M) and r</translation>
    </message>
    <message>
        <source>Второе свойство: P(M) и C</source>
        <translation>Second property: P(M) and C</translation>
    </message>
    <message>
        <source>Дано</source>
        <translation>Given</translation>
    </message>
    <message>
        <source>файл имён не читается</source>
        <translation>the names file cannot be read</translation>
    </message>
    <message>
        <source>файл имён больше 1 МиБ</source>
        <translation>the names file is larger than 1 MiB</translation>
    </message>
    <message>
        <source>в файле имён нулевой байт (строка %1)</source>
        <translation>the names file has a NUL byte (line %1)</translation>
    </message>
    <message>
        <source>файл имён не в кодировке UTF-8 (строка %1)</source>
        <translation>the names file is not UTF-8 (line %1)</translation>
    </message>
    <message>
        <source>в файле имён имя длиннее %1 знаков (строка %2)</source>
        <translation>the names file has a name longer than %1 characters (line %2)</translation>
    </message>
    <message>
        <source>в файле имён нет ни одного имени</source>
        <translation>the names file has no name at all</translation>
    </message>
    <message>
        <source>в файле имён больше %1 имён</source>
        <translation>the names file has more than %1 names</translation>
    </message>
    <message>
        <source>Криптосистема Пэйе/seed %1</source>
        <translation>Paillier Cryptosystem/seed %1</translation>
    </message>
    <message>
        <source>C — шифртекст, полученный от отправителя с тем же открытым ключом (n, g). λ = НОК(p − 1, q − 1).</source>
        <translation>C is a cipher text received from a sender with the same public key (n, g). λ = lcm(p − 1, q − 1).</translation>
    </message>
    <message>
        <source>Код варианта: %1</source>
        <translation>Variant code: %1</translation>
    </message>
    <message>
        <source>Вариант %1</source>
        <translation>Variant %1</translation>
    </message>
</context>
<context>
    <name>Exercise</name>
    <message>
        <source>Сначала введите простые p и q на вкладке «Получатель» (шаги 1–2): g и k подбираются к их n.</source>
        <translation>First type the primes p and q on the “Receiver” tab (steps 1–2): g and k are chosen to fit their n.</translation>
    </message>
    <message>
        <source>Для p = q = %1 ключа нет: нужны два разных простых числа.</source>
        <translation>There is no key for p = q = %1: two different primes are needed.</translation>
    </message>
    <message>
        <source>Для p = %1, q = %2 ключа нет: НОД(p·q, (p − 1)(q − 1)) = НОД(%3, %4) = %5 ≠ 1.</source>
        <translation>There is no key for p = %1, q = %2: gcd(p·q, (p − 1)(q − 1)) = gcd(%3, %4) = %5 ≠ 1.</translation>
    </message>
    <message>
        <source>подходит</source>
        <translation>will do</translation>
    </message>
    <message>
        <source>g = %1 не подходит: g — число от 1 до n² − 1 = %2</source>
        <translation>g = %1 will not do: g is a number from 1 to n² − 1 = %2</translation>
    </message>
    <message>
        <source>g = %1 не подходит: g ≥ n² = %2, а g должно быть меньше n²</source>
        <translation>g = %1 will not do: g ≥ n² = %2, but g must be less than n²</translation>
    </message>
    <message>
        <source>g = %1 не подходит: НОД(%1, %2) = %3 ≠ 1</source>
        <translation>g = %1 will not do: gcd(%1, %2) = %3 ≠ 1</translation>
    </message>
    <message>
        <source>g = %1 не подходит: L(%1^%2 mod %3) = L(%4) = %5, а НОД(%5, %6) = %7 ≠ 1, поэтому у %5 нет обратного по модулю %6 и μ не существует</source>
        <translation>g = %1 will not do: L(%1^%2 mod %3) = L(%4) = %5, and gcd(%5, %6) = %7 ≠ 1, so %5 has no inverse modulo %6 and μ does not exist</translation>
    </message>
    <message>
        <source>пусто: останется k = %1</source>
        <translation>empty: k = %1 stays</translation>
    </message>
    <message>
        <source>пусто: k не задано</source>
        <translation>empty: k is not set</translation>
    </message>
    <message>
        <source>k = %1 не подходит: k — число от 1 до n − 1 = %2</source>
        <translation>k = %1 will not do: k is a number from 1 to n − 1 = %2</translation>
    </message>
    <message>
        <source>k = %1 не подходит: НОД(%1, %2) = %3 ≠ 1</source>
        <translation>k = %1 will not do: gcd(%1, %2) = %3 ≠ 1</translation>
    </message>
    <message>
        <source>k = %1 не подходит к n = %2: k должно быть меньше n. Нажмите «Генерировать» на вкладке «Отправитель».</source>
        <translation>k = %1 does not fit n = %2: k must be less than n. Press “Generate” on the “Sender” tab.</translation>
    </message>
    <message>
        <source>k = %1 не подходит к n = %2: НОД(%1, %2) = %3. Нажмите «Генерировать» на вкладке «Отправитель».</source>
        <translation>k = %1 does not fit n = %2: gcd(%1, %2) = %3. Press “Generate” on the “Sender” tab.</translation>
    </message>
    <message>
        <source>%1 — целое число от 0 до %2</source>
        <translation>%1 is a whole number from 0 to %2</translation>
    </message>
    <message>
        <source>M — целое неотрицательное число, меньшее n; ключа ещё нет: он строится на шаге 3 (вкладка «Получатель»)</source>
        <translation>M is a non-negative whole number less than n; there is no key yet: it is made in step 3 (the “Receiver” tab)</translation>
    </message>
    <message>
        <source>M — целое число от 0 до %1: сообщение меньше n = %2</source>
        <translation>M is a whole number from 0 to %1: the message is less than n = %2</translation>
    </message>
    <message>
        <source>M = %1 вне диапазона. %2</source>
        <translation>M = %1 is out of range. %2</translation>
    </message>
    <message>
        <source>%1 = %2 — не криптограмма: криптограмма — число от 1 до n² − 1 = %3</source>
        <translation>%1 = %2 is not a cipher text: a cipher text is a number from 1 to n² − 1 = %3</translation>
    </message>
    <message>
        <source>%1 = %2 — не криптограмма: криптограмма меньше n² = %3</source>
        <translation>%1 = %2 is not a cipher text: a cipher text is less than n² = %3</translation>
    </message>
    <message>
        <source>%1 = %2 — не криптограмма: НОД(%2, n) = НОД(%2, %3) = %4 ≠ 1</source>
        <translation>%1 = %2 is not a cipher text: gcd(%2, n) = gcd(%2, %3) = %4 ≠ 1</translation>
    </message>
    <message>
        <source>Для криптограммы нужен ключ: шаг 3 на вкладке «Получатель».</source>
        <translation>The cipher text needs a key: step 3 on the “Receiver” tab.</translation>
    </message>
    <message>
        <source>Для криптограммы нужно k: нажмите «Генерировать» на этой вкладке (шаг 5).</source>
        <translation>The cipher text needs k: press “Generate” on this tab (step 5).</translation>
    </message>
    <message>
        <source>Для расшифровки нужен ключ: шаг 3 на вкладке «Получатель».</source>
        <translation>Decryption needs a key: step 3 on the “Receiver” tab.</translation>
    </message>
    <message>
        <source>Для нового ключа введите простые p и q (шаги 1–2).</source>
        <translation>For a new key type the primes p and q (steps 1–2).</translation>
    </message>
    <message>
        <source>Для новых p и q нажмите «Генерировать» (шаг 3).</source>
        <translation>For the new p and q press “Generate” (step 3).</translation>
    </message>
    <message>
        <source>Ключ на экране построен для p = %1, q = %2. </source>
        <translation>The key on the screen was made for p = %1, q = %2. </translation>
    </message>
    <message>
        <source>%1 = %2 — не простое число: простые числа начинаются с 2.</source>
        <translation>%1 = %2 is not a prime: the primes begin with 2.</translation>
    </message>
    <message>
        <source>%1 = %2 — не простое число: %2 = %3 · %4.</source>
        <translation>%1 = %2 is not a prime: %2 = %3 · %4.</translation>
    </message>
    <message>
        <source>Ключ не построен: p = q = %1, а нужны два разных простых числа. Выберите другие p и q.</source>
        <translation>No key made: p = q = %1, but two different primes are needed. Choose other p and q.</translation>
    </message>
    <message>
        <source>Ключ не построен: НОД(p·q, (p − 1)(q − 1)) = НОД(%1, %2) = %3 ≠ 1. Выберите другие простые числа p и q.</source>
        <translation>No key made: gcd(p·q, (p − 1)(q − 1)) = gcd(%1, %2) = %3 ≠ 1. Choose other primes p and q.</translation>
    </message>
    <message>
        <source>Ключ не построен: ни одно из %1 случайных g не подошло. Нажмите «Генерировать» ещё раз.</source>
        <translation>No key made: none of %1 random g would do. Press “Generate” again.</translation>
    </message>
    <message>
        <source>Криптограмма P(M) = %1 получена для прежнего ключа (%2, %3): для ключа (%4, %5) её расшифровка — %6, а не %7.</source>
        <translation>The cipher text P(M) = %1 was made for the earlier key (%2, %3): under the key (%4, %5) it decrypts to %6, not %7.</translation>
    </message>
    <message>
        <source>Сначала нужен ключ: нажмите «Генерировать» на вкладке «Получатель» (шаг 3), затем вернитесь за k.</source>
        <translation>A key comes first: press “Generate” on the “Receiver” tab (step 3), then come back for k.</translation>
    </message>
    <message>
        <source>Расшифровка %1 совпала с сообщением M: открыта вкладка «Гомоморфность».</source>
        <translation>The decryption %1 matches the message M: the “Homomorphism” tab is open.</translation>
    </message>
    <message>
        <source>Все числа найдены: верно с первой попытки %1 из %2, показано: %3</source>
        <translation>Every number found: right at the first try %1 of %2, shown: %3</translation>
    </message>
    <message>
        <source>Верно с первой попытки: %1 из %2, показано: %3, осталось: %4</source>
        <translation>Right at the first try: %1 of %2, shown: %3, left: %4</translation>
    </message>
    <message>
        <source>λ (взято φ(n))</source>
        <translation>λ (φ(n) taken)</translation>
    </message>
    <message>
        <source>P(m) первого свойства</source>
        <translation>P(m) of the first property</translation>
    </message>
    <message>
        <source>Вариант %1, код %2: числа в окне — числа этого варианта.</source>
        <translation>Variant %1, code %2: the numbers in the window are this variant’s.</translation>
    </message>
    <message>
        <source>Числа в окне уже не те, что в варианте %1 (код %2): изменены %3.</source>
        <translation>The numbers in the window are no longer those of variant %1 (code %2): changed %3.</translation>
    </message>
</context>
<context>
    <name>ExerciseSteps</name>
    <message>
        <source>Шаги 1–2. Простые числа p и q</source>
        <translation>Steps 1–2. The primes p and q</translation>
    </message>
    <message>
        <source>Шаги 3–4. Ключи (n, g) и (μ, λ)</source>
        <translation>Steps 3–4. The keys (n, g) and (μ, λ)</translation>
    </message>
    <message>
        <source>Закрытый ключ (μ, λ)</source>
        <translation>Private key (μ, λ)</translation>
    </message>
    <message>
        <source>Шаг 5. Случайное число k</source>
        <translation>Step 5. The random number k</translation>
    </message>
    <message>
        <source>Шаги 6–7. Криптограмма P(M)</source>
        <translation>Steps 6–7. The cipher text P(M)</translation>
    </message>
    <message>
        <source>Криптограмма P(M)</source>
        <translation>Cipher text P(M)</translation>
    </message>
    <message>
        <source>Шаги 8–9. Расшифровка</source>
        <translation>Steps 8–9. Decryption</translation>
    </message>
    <message>
        <source>Расшифровка</source>
        <translation>Decryption</translation>
    </message>
    <message>
        <source>Гомоморфность: D(P(m)^{r} mod n²) = (r · m) mod n</source>
        <translation>Homomorphism: D(P(m)^{r} mod n²) = (r · m) mod n</translation>
    </message>
    <message>
        <source>Гомоморфность: D(P(m)^r mod n²) = (r · m) mod n</source>
        <translation>Homomorphism: D(P(m)^r mod n²) = (r · m) mod n</translation>
    </message>
    <message>
        <source>Гомоморфность: D(P(m1) · P(m2) mod n²) = (m1 + m2) mod n</source>
        <translation>Homomorphism: D(P(m1) · P(m2) mod n²) = (m1 + m2) mod n</translation>
    </message>
</context>
<context>
    <name>FileFault</name>
    <message>
        <source>в папке «%1» уже лежит набор вариантов (%2)</source>
        <translation>the folder “%1” already holds a class pack (%2)</translation>
    </message>
    <message>
        <source>папку «%1», оставшуюся от прерванного запуска, не удалось убрать; уберите её и повторите</source>
        <translation>the folder “%1”, left by an interrupted run, could not be removed; remove it and try again</translation>
    </message>
    <message>
        <source>файл «%1» защищён от записи</source>
        <translation>the file “%1” is write-protected</translation>
    </message>
    <message>
        <source>«%1» — не обычный файл, а устройство или канал, и заменять его отчётом нельзя</source>
        <translation>“%1” is not an ordinary file but a device or a pipe, and a report cannot replace it</translation>
    </message>
    <message>
        <source>на диске, где папка «%1», не осталось места</source>
        <translation>the disk of the folder “%1” has no space left</translation>
    </message>
    <message>
        <source>в папке «%1» исчерпана ваша дисковая квота</source>
        <translation>your disk quota in the folder “%1” is used up</translation>
    </message>
    <message>
        <source>отчёт больше, чем разрешено записывать в один файл (ограничение размера файла)</source>
        <translation>the report is larger than one file may be written (the file size limit)</translation>
    </message>
    <message>
        <source>нет права записывать в папку «%1»</source>
        <translation>no permission to write into the folder “%1”</translation>
    </message>
    <message>
        <source>папка «%1» на диске, доступном только для чтения</source>
        <translation>the folder “%1” is on a read-only disk</translation>
    </message>
    <message>
        <source>папки «%1» нет</source>
        <translation>there is no folder “%1”</translation>
    </message>
    <message>
        <source>в пути «%1» вместо папки стоит файл</source>
        <translation>in the path “%1” a file stands where a folder should be</translation>
    </message>
    <message>
        <source>имя файла длиннее, чем принимает файловая система папки «%1»</source>
        <translation>the file name is longer than the file system of the folder “%1” accepts</translation>
    </message>
    <message>
        <source>файловая система папки «%1» не принимает такое имя файла</source>
        <translation>the file system of the folder “%1” does not accept such a file name</translation>
    </message>
    <message>
        <source>под этим именем в папке «%1» уже есть папка</source>
        <translation>the folder “%1” already has a folder of this name</translation>
    </message>
    <message>
        <source>диск, где папка «%1», сообщил об ошибке записи</source>
        <translation>the disk of the folder “%1” reported a write error</translation>
    </message>
    <message>
        <source>файл в папке «%1» занят другой программой или системой</source>
        <translation>a file in the folder “%1” is in use by another program or the system</translation>
    </message>
    <message>
        <source>в папку «%1» сейчас пишет другой запуск программы; повторите, когда он закончит</source>
        <translation>another run of the program is writing into the folder “%1” right now; try again when it has finished</translation>
    </message>
    <message>
        <source>папку «%1» нельзя заменить другой одним шагом (так бывает на сетевых дисках и с точками монтирования), а по файлам новый набор смешался бы с прежним</source>
        <translation>the folder “%1” cannot be replaced by another in one step (as happens on network disks and with mount points), and file by file the new pack would mix with the earlier one</translation>
    </message>
    <message>
        <source>в пути «%1» символические ссылки ведут по кругу</source>
        <translation>in the path “%1” symbolic links go round in a circle</translation>
    </message>
    <message>
        <source>в папке «%1» что-то мешает положить файлы</source>
        <translation>something in the folder “%1” keeps the files from being put there</translation>
    </message>
    <message>
        <source>файлы из папки «%1» ведут на другой диск</source>
        <translation>files of the folder “%1” lead to another disk</translation>
    </message>
    <message>
        <source>системе не хватило ресурсов (памяти или открытых файлов)</source>
        <translation>the system ran short of resources (memory or open files)</translation>
    </message>
    <message>
        <source>сетевой диск, где папка «%1», не отвечает</source>
        <translation>the network disk of the folder “%1” does not answer</translation>
    </message>
    <message>
        <source>файл в папке «%1» не записан (ошибка системы номер %2)</source>
        <translation>a file in the folder “%1” was not written (system error number %2)</translation>
    </message>
</context>
<context>
    <name>GuideWindow</name>
    <message>
        <source>Руководство</source>
        <translation>Guide</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Криптосистема Пэйе</source>
        <translation>Paillier Cryptosystem</translation>
    </message>
    <message>
        <source>Получатель</source>
        <translation>Receiver</translation>
    </message>
    <message>
        <source>1. Введите положительное простое число p &lt; 100:</source>
        <translation>1. Type a positive prime p &lt; 100:</translation>
    </message>
    <message>
        <source>p = </source>
        <translation>p = </translation>
    </message>
    <message>
        <source>2. Введите положительное простое число q &lt; 100:</source>
        <translation>2. Type a positive prime q &lt; 100:</translation>
    </message>
    <message>
        <source>q = </source>
        <translation>q = </translation>
    </message>
    <message>
        <source>3. Сгенерированное случайное число g:</source>
        <translation>3. The random number g generated:</translation>
    </message>
    <message>
        <source>Генерировать</source>
        <translation>Generate</translation>
    </message>
    <message>
        <source>g = </source>
        <translation>g = </translation>
    </message>
    <message>
        <source>4. </source>
        <translation>4. </translation>
    </message>
    <message>
        <source>Открытый ключ (n,g)</source>
        <translation>Public key (n,g)</translation>
    </message>
    <message>
        <source>(n, g) = </source>
        <translation>(n, g) = </translation>
    </message>
    <message>
        <source>Закрытый ключ (μ, λ)</source>
        <translation>Private key (μ, λ)</translation>
    </message>
    <message>
        <source>(μ, λ) = </source>
        <translation>(μ, λ) = </translation>
    </message>
    <message>
        <source>Перед выполнением пункта 8 перейдите на вкладку &quot;Отправитель&quot;.</source>
        <translation>Before step 8 go to the &quot;Sender&quot; tab.</translation>
    </message>
    <message>
        <source>8. Введите полученную криптограмму P(M):</source>
        <translation>8. Type the cipher text P(M) received:</translation>
    </message>
    <message>
        <source>P(M) = </source>
        <translation>P(M) = </translation>
    </message>
    <message>
        <source>9. Расшифровка криптограммы:</source>
        <translation>9. Decryption of the cipher text:</translation>
    </message>
    <message>
        <source>Отправитель</source>
        <translation>Sender</translation>
    </message>
    <message>
        <source>5. Генерация случайного положительного числа k:</source>
        <translation>5. Generating a random positive number k:</translation>
    </message>
    <message>
        <source>k = </source>
        <translation>k = </translation>
    </message>
    <message>
        <source>7. Вычисление криптограммы P(M):</source>
        <translation>7. Computing the cipher text P(M):</translation>
    </message>
    <message>
        <source>Для продолжения перейдите на вкладку Получатель.</source>
        <translation>To go on, go to the Receiver tab.</translation>
    </message>
    <message>
        <source>6. Введите сообщение M:</source>
        <translation>6. Type the message M:</translation>
    </message>
    <message>
        <source>M = </source>
        <translation>M = </translation>
    </message>
    <message>
        <source>Гомоморфность</source>
        <translation>Homomorphism</translation>
    </message>
    <message>
        <source>Проверка свойств гомоморфности:</source>
        <translation>Checking the homomorphic properties:</translation>
    </message>
    <message>
        <source>1. Введите значение r:</source>
        <translation>1. Type the value r:</translation>
    </message>
    <message>
        <source>r = </source>
        <translation>r = </translation>
    </message>
    <message>
        <source>    Введите значение P(m):</source>
        <translation>    Type the value P(m):</translation>
    </message>
    <message>
        <source>P(m) = </source>
        <translation>P(m) = </translation>
    </message>
    <message>
        <source>2. </source>
        <translation>2. </translation>
    </message>
    <message>
        <source>3. </source>
        <translation>3. </translation>
    </message>
    <message>
        <source>1. Введите значение P(m1):</source>
        <translation>1. Type the value P(m1):</translation>
    </message>
    <message>
        <source>P(m1) = </source>
        <translation>P(m1) = </translation>
    </message>
    <message>
        <source>    Введите значение P(m2):</source>
        <translation>    Type the value P(m2):</translation>
    </message>
    <message>
        <source>P(m2) = </source>
        <translation>P(m2) = </translation>
    </message>
    <message>
        <source>Вкладка «%1»</source>
        <translation>The “%1” tab</translation>
    </message>
    <message>
        <source>&amp;Файл</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>&amp;Открыть вариант…</source>
        <translation>&amp;Open Variant…</translation>
    </message>
    <message>
        <source>&amp;Сохранить отчёт…</source>
        <translation>&amp;Save Report…</translation>
    </message>
    <message>
        <source>&amp;Печать…</source>
        <translation>&amp;Print…</translation>
    </message>
    <message>
        <source>Варианты для &amp;группы…</source>
        <translation>Variants for a &amp;Class…</translation>
    </message>
    <message>
        <source>В&amp;ыход</source>
        <translation>E&amp;xit</translation>
    </message>
    <message>
        <source>&amp;Вычисления</source>
        <translation>&amp;Calculations</translation>
    </message>
    <message>
        <source>&amp;Ход вычислений</source>
        <translation>&amp;Working</translation>
    </message>
    <message>
        <source>&amp;Проверить себя</source>
        <translation>&amp;Check Yourself</translation>
    </message>
    <message>
        <source>&amp;Свои g и k…</source>
        <translation>&amp;Own g and k…</translation>
    </message>
    <message>
        <source>&amp;Справка</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>&amp;Руководство</source>
        <translation>&amp;Guide</translation>
    </message>
    <message>
        <source>&amp;О программе</source>
        <translation>&amp;About</translation>
    </message>
    <message>
        <source>λ = НОК(p − 1, q − 1)</source>
        <translation>λ = lcm(p − 1, q − 1)</translation>
    </message>
    <message>
        <source>λ = φ(n) = (p − 1)(q − 1)</source>
        <translation>λ = φ(n) = (p − 1)(q − 1)</translation>
    </message>
    <message>
        <source>Открыт вариант %1 (код %2): заданы все числа листа задания, вкладка «Гомоморфность» открыта.</source>
        <translation>Variant %1 (code %2) is open: every number of the task sheet is set, the “Homomorphism” tab is open.</translation>
    </message>
    <message>
        <source>Показать ход вычислений</source>
        <translation>Show the working</translation>
    </message>
    <message>
        <source>Сохранить отчёт</source>
        <translation>Save Report</translation>
    </message>
    <message>
        <source>Документ PDF (*.pdf)</source>
        <translation>PDF document (*.pdf)</translation>
    </message>
    <message>
        <source>Отчёт не сохранён</source>
        <translation>Report Not Saved</translation>
    </message>
    <message>
        <source>Отчёт сохранён в файл «%1».</source>
        <translation>The report was saved in the file “%1”.</translation>
    </message>
    <message>
        <source>Не удалось записать отчёт в файл «%1».</source>
        <translation>The report could not be written to the file “%1”.</translation>
    </message>
    <message>
        <source>Причина: %1. Файл, который там был, не изменён. Выберите другую папку и попробуйте снова; вычисления в окне не затронуты.</source>
        <translation>Reason: %1. The file that was there is unchanged. Choose another folder and try again; the working in the window is untouched.</translation>
    </message>
    <message>
        <source>Отчёт не напечатан в файл</source>
        <translation>Report Not Printed to a File</translation>
    </message>
    <message>
        <source>Отчёт напечатан в файл «%1».</source>
        <translation>The report was printed to the file “%1”.</translation>
    </message>
    <message>
        <source>Отчёт отправлен на принтер «%1».</source>
        <translation>The report was sent to the printer “%1”.</translation>
    </message>
    <message>
        <source>Отчёт не напечатан</source>
        <translation>Report Not Printed</translation>
    </message>
    <message>
        <source>Принтер «%1» не начал печать отчёта.</source>
        <translation>The printer “%1” did not start printing the report.</translation>
    </message>
    <message>
        <source>Проверьте, что принтер включён и доступен, и напечатайте снова; вычисления в окне не затронуты.</source>
        <translation>Check that the printer is on and reachable, and print again; the working in the window is untouched.</translation>
    </message>
    <message>
        <source>Простое число p</source>
        <translation>Prime p</translation>
    </message>
    <message>
        <source>Простое число q</source>
        <translation>Prime q</translation>
    </message>
    <message>
        <source>Генерировать g</source>
        <translation>Generate g</translation>
    </message>
    <message>
        <source>Случайное число g</source>
        <translation>Random number g</translation>
    </message>
    <message>
        <source>Открытый ключ (n, g)</source>
        <translation>Public key (n, g)</translation>
    </message>
    <message>
        <source>Полученная криптограмма P(M)</source>
        <translation>Cipher text P(M) received</translation>
    </message>
    <message>
        <source>Расшифровка криптограммы</source>
        <translation>Decryption of the cipher text</translation>
    </message>
    <message>
        <source>Генерировать k</source>
        <translation>Generate k</translation>
    </message>
    <message>
        <source>Случайное число k</source>
        <translation>Random number k</translation>
    </message>
    <message>
        <source>Сообщение M</source>
        <translation>Message M</translation>
    </message>
    <message>
        <source>Криптограмма P(M)</source>
        <translation>Cipher text P(M)</translation>
    </message>
    <message>
        <source>D(P(m)^r mod n²) = (r · m) mod n</source>
        <translation>D(P(m)^r mod n²) = (r · m) mod n</translation>
    </message>
    <message>
        <source>Число r</source>
        <translation>Number r</translation>
    </message>
    <message>
        <source>Криптограмма P(m)</source>
        <translation>Cipher text P(m)</translation>
    </message>
    <message>
        <source>D(P(m)^r mod n²) =</source>
        <translation>D(P(m)^r mod n²) =</translation>
    </message>
    <message>
        <source>Левая часть D(P(m)^r mod n²)</source>
        <translation>Left side D(P(m)^r mod n²)</translation>
    </message>
    <message>
        <source>(r · m) mod n =</source>
        <translation>(r · m) mod n =</translation>
    </message>
    <message>
        <source>Правая часть (r · m) mod n</source>
        <translation>Right side (r · m) mod n</translation>
    </message>
    <message>
        <source>D(P(m1) · P(m2) mod n²) = (m1 + m2) mod n</source>
        <translation>D(P(m1) · P(m2) mod n²) = (m1 + m2) mod n</translation>
    </message>
    <message>
        <source>Криптограмма P(m1)</source>
        <translation>Cipher text P(m1)</translation>
    </message>
    <message>
        <source>Криптограмма P(m2)</source>
        <translation>Cipher text P(m2)</translation>
    </message>
    <message>
        <source>D(P(m1) · P(m2) mod n²) =</source>
        <translation>D(P(m1) · P(m2) mod n²) =</translation>
    </message>
    <message>
        <source>Левая часть D(P(m1) · P(m2) mod n²)</source>
        <translation>Left side D(P(m1) · P(m2) mod n²)</translation>
    </message>
    <message>
        <source>(m1 + m2) mod n =</source>
        <translation>(m1 + m2) mod n =</translation>
    </message>
    <message>
        <source>Правая часть (m1 + m2) mod n</source>
        <translation>Right side (m1 + m2) mod n</translation>
    </message>
    <message>
        <source>Вкладки</source>
        <translation>Tabs</translation>
    </message>
    <message>
        <source>%1, недоступна</source>
        <translation>%1, unavailable</translation>
    </message>
    <message>
        <source>Изменение размера окна</source>
        <translation>Window resizing</translation>
    </message>
    <message>
        <source>простое</source>
        <translation>prime</translation>
    </message>
    <message>
        <source>не простое</source>
        <translation>not prime</translation>
    </message>
    <message>
        <source>%1 = %2 — %3</source>
        <translation>%1 = %2 — %3</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>&amp;Язык (Language)</source>
        <translation>&amp;Language</translation>
    </message>
</context>
<context>
    <name>OwnNumbersDialog</name>
    <message>
        <source>Свои g и k</source>
        <translation>Own g and k</translation>
    </message>
    <message>
        <source>Для p = %1, q = %2: n = %3, n² = %4. Введите g из задачи (от 1 до n² − 1) и, если нужно, k (от 1 до n − 1).</source>
        <translation>For p = %1, q = %2: n = %3, n² = %4. Type the g of the task (from 1 to n² − 1) and, if needed, k (from 1 to n − 1).</translation>
    </message>
    <message>
        <source>Основание g</source>
        <translation>Base g</translation>
    </message>
    <message>
        <source>g = n + 1</source>
        <translation>g = n + 1</translation>
    </message>
    <message>
        <source>&amp;g =</source>
        <translation>&amp;g =</translation>
    </message>
    <message>
        <source>Случайное число k</source>
        <translation>Random number k</translation>
    </message>
    <message>
        <source>&amp;k =</source>
        <translation>&amp;k =</translation>
    </message>
    <message>
        <source>введите g</source>
        <translation>type g</translation>
    </message>
</context>
<context>
    <name>Report</name>
    <message>
        <source>p = %1, q = %2</source>
        <translation>p = %1, q = %2</translation>
    </message>
    <message>
        <source>g = %1 задано вручную</source>
        <translation>g = %1 set by hand</translation>
    </message>
    <message>
        <source>g = %1 выбрано программой случайно</source>
        <translation>g = %1 drawn at random by the program</translation>
    </message>
    <message>
        <source>, k = %1 задано вручную</source>
        <translation>, k = %1 set by hand</translation>
    </message>
    <message>
        <source>, k = %1 выбрано программой случайно</source>
        <translation>, k = %1 drawn at random by the program</translation>
    </message>
    <message>
        <source>λ = φ(n) = (p − 1)(q − 1)</source>
        <translation>λ = φ(n) = (p − 1)(q − 1)</translation>
    </message>
    <message>
        <source>λ = НОК(p − 1, q − 1)</source>
        <translation>λ = lcm(p − 1, q − 1)</translation>
    </message>
    <message>
        <source>%1%2; %3.</source>
        <translation>%1%2; %3.</translation>
    </message>
    <message>
        <source>Простые числа: %1; ключ ещё не построен.</source>
        <translation>Primes: %1; the key is not made yet.</translation>
    </message>
    <message>
        <source>Простые числа p и q ещё не выбраны.</source>
        <translation>The primes p and q are not chosen yet.</translation>
    </message>
    <message>
        <source>Простые числа: %1.</source>
        <translation>Primes: %1.</translation>
    </message>
    <message>
        <source>пара, в которой не оба числа простые</source>
        <translation>a pair in which not both numbers are prime</translation>
    </message>
    <message>
        <source>В окне сейчас введена другая пара (%1); ход вычислений ниже — для пары выше.</source>
        <translation>The window now holds another pair (%1); the working below is for the pair above.</translation>
    </message>
    <message>
        <source>Фамилия, имя: %1</source>
        <translation>Name: %1</translation>
    </message>
    <message>
        <source>Группа: %1</source>
        <translation>Group: %1</translation>
    </message>
    <message>
        <source>Вариант: %1</source>
        <translation>Variant: %1</translation>
    </message>
    <message>
        <source>Программа «Криптосистема Пэйе», версия %1</source>
        <translation>The program “Paillier Cryptosystem”, version %1</translation>
    </message>
    <message>
        <source>Отчёт составлен %1</source>
        <translation>Report made %1</translation>
    </message>
    <message>
        <source>Начальное число, заданное преподавателем: %1</source>
        <translation>Seed set by the teacher: %1</translation>
    </message>
    <message>
        <source>Криптосистема Пэйе — отчёт о лабораторной работе</source>
        <translation>Paillier Cryptosystem — lab report</translation>
    </message>
    <message>
        <source>—</source>
        <translation>—</translation>
    </message>
    <message>
        <source>%1 из %2 верно с первой попытки</source>
        <translation>%1 of %2 right at the first try</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>p</source>
        <translation>p</translation>
    </message>
    <message>
        <source>q</source>
        <translation>q</translation>
    </message>
    <message>
        <source>g</source>
        <translation>g</translation>
    </message>
    <message>
        <source>k</source>
        <translation>k</translation>
    </message>
    <message>
        <source>λ</source>
        <translation>λ</translation>
    </message>
    <message>
        <source>μ</source>
        <translation>μ</translation>
    </message>
    <message>
        <source>M</source>
        <translation>M</translation>
    </message>
    <message>
        <source>P(M)</source>
        <translation>P(M)</translation>
    </message>
    <message>
        <source>Полученный шифртекст C</source>
        <translation>Cipher text C received</translation>
    </message>
    <message>
        <source>D(C)</source>
        <translation>D(C)</translation>
    </message>
    <message>
        <source>r</source>
        <translation>r</translation>
    </message>
    <message>
        <source>P(m) первого свойства</source>
        <translation>P(m) of the first property</translation>
    </message>
    <message>
        <source>D(P(m)&lt;sup&gt;r&lt;/sup&gt; mod n²)</source>
        <translation>D(P(m)&lt;sup&gt;r&lt;/sup&gt; mod n²)</translation>
    </message>
    <message>
        <source>(r · m) mod n</source>
        <translation>(r · m) mod n</translation>
    </message>
    <message>
        <source>P(m1), P(m2) второго свойства</source>
        <translation>P(m1), P(m2) of the second property</translation>
    </message>
    <message>
        <source>D(P(m1) · P(m2) mod n²)</source>
        <translation>D(P(m1) · P(m2) mod n²)</translation>
    </message>
    <message>
        <source>(m1 + m2) mod n</source>
        <translation>(m1 + m2) mod n</translation>
    </message>
    <message>
        <source>Самопроверка</source>
        <translation>Self-check</translation>
    </message>
    <message>
        <source>Итоги</source>
        <translation>Results</translation>
    </message>
    <message>
        <source>Величина</source>
        <translation>Quantity</translation>
    </message>
    <message>
        <source>Значение</source>
        <translation>Value</translation>
    </message>
    <message>
        <source>Вычислений пока нет: ключ ещё не построен.</source>
        <translation>No working yet: the key is not made yet.</translation>
    </message>
    <message>
        <source>верно</source>
        <translation>right</translation>
    </message>
    <message>
        <source>неверно</source>
        <translation>wrong</translation>
    </message>
    <message>
        <source>показано программой до ответа</source>
        <translation>shown by the program before an answer</translation>
    </message>
    <message>
        <source>Верно с первой попытки: %1 из %2 проверенного числа.</source>
        <translation>Right at the first try: %1 of %2 number checked.</translation>
    </message>
    <message>
        <source>Верно с первой попытки: %1 из %2 проверенных чисел.</source>
        <translation>Right at the first try: %1 of %2 numbers checked.</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>В режиме «Проверить себя» ни одно число не проверено.</source>
        <translation>No number was checked in “Check Yourself”.</translation>
    </message>
    <message>
        <source>Показано программой: %1, осталось: %2.</source>
        <translation>Shown by the program: %1, left: %2.</translation>
    </message>
    <message>
        <source>Число</source>
        <translation>Number</translation>
    </message>
    <message>
        <source>Первый ответ</source>
        <translation>First answer</translation>
    </message>
    <message>
        <source>Итог</source>
        <translation>Verdict</translation>
    </message>
    <message>
        <source>Верное значение</source>
        <translation>Right value</translation>
    </message>
    <message>
        <source>это не полный путь</source>
        <translation>this is not a full path</translation>
    </message>
    <message>
        <source>её нет</source>
        <translation>it does not exist</translation>
    </message>
    <message>
        <source>это файл, а не папка</source>
        <translation>this is a file, not a folder</translation>
    </message>
    <message>
        <source>в неё нельзя записывать</source>
        <translation>it cannot be written to</translation>
    </message>
    <message>
        <source>Криптосистема Пэйе %1</source>
        <translation>Paillier Cryptosystem %1</translation>
    </message>
    <message>
        <source>папка документов «%1» — %2</source>
        <translation>the documents folder “%1”: %2</translation>
    </message>
    <message>
        <source>домашняя папка не задана (переменная HOME пуста)</source>
        <translation>no home folder is set (the variable HOME is empty)</translation>
    </message>
    <message>
        <source>домашняя папка «%1» — %2</source>
        <translation>the home folder “%1”: %2</translation>
    </message>
    <message>
        <source>Отчёт некуда сохранить без вашего выбора: %1. Выберите папку и введите имя файла, например «%2».</source>
        <translation>The report has nowhere to be saved without your choice: %1. Choose a folder and type a file name, for example “%2”.</translation>
    </message>
    <message>
        <source>Отчёт Пэйе %1.pdf</source>
        <translation>Paillier report %1.pdf</translation>
    </message>
    <message>
        <source>Отчёт Пэйе</source>
        <translation>Paillier report</translation>
    </message>
    <message>
        <source>вариант %1</source>
        <translation>variant %1</translation>
    </message>
</context>
<context>
    <name>SaveDialog</name>
    <message>
        <source>Файл «%1» уже есть. Заменить его?</source>
        <translation>The file “%1” already exists. Replace it?</translation>
    </message>
    <message>
        <source>Файл «%1» не записан: %2.</source>
        <translation>The file “%1” was not written: %2.</translation>
    </message>
    <message>
        <source>Сократите имя файла и сохраните снова.</source>
        <translation>Shorten the file name and save again.</translation>
    </message>
    <message>
        <source>Уберите из имени знаки, которых эта файловая система не принимает (на флешках это часто : * ? &quot; &lt; &gt; | \), и сохраните снова.</source>
        <translation>Take out of the name the characters this file system does not accept (on USB sticks often : * ? &quot; &lt; &gt; | \), and save again.</translation>
    </message>
</context>
<context>
    <name>VariantCode</name>
    <message>
        <source>вариант %1 (начальное число %2)</source>
        <translation>variant %1 (seed %2)</translation>
    </message>
    <message>
        <source>введите код варианта с листа задания: 10 знаков</source>
        <translation>type the variant code from the task sheet: 10 characters</translation>
    </message>
    <message>
        <source>код короче: введено знаков %1 из %2</source>
        <translation>the code is too short: %1 of %2 characters typed</translation>
    </message>
    <message>
        <source>код длиннее: введено знаков %1, а в коде их %2</source>
        <translation>the code is too long: %1 characters typed, but a code has %2</translation>
    </message>
    <message>
        <source>знака «%1» (%2-й знак) в кодах нет: в них только цифры 2–9 и латинские буквы, кроме I, L и O</source>
        <translation>no code has “%1” (character %2): codes hold only the digits 2–9 and Latin letters other than I, L and O</translation>
    </message>
    <message>
        <source>код с ошибкой: последний, проверочный знак не сходится с остальными — сверьте код с листом</source>
        <translation>the code has a mistake: its last, check character does not agree with the others — compare the code with the sheet</translation>
    </message>
    <message>
        <source>такого кода не бывает: сверьте код с листом</source>
        <translation>there is no such code: compare the code with the sheet</translation>
    </message>
</context>
<context>
    <name>VariantDialog</name>
    <message>
        <source>Открыть вариант</source>
        <translation>Open Variant</translation>
    </message>
    <message>
        <source>Введите код с листа задания. Программа задаст все числа варианта: p и q, свои g и k, M, C, r и числа свойств; числа, что сейчас в окне, заменятся.</source>
        <translation>Type the code from the task sheet. The program sets every number of the variant: p and q, its own g and k, M, C, r and the numbers of the properties; the numbers now in the window are replaced.</translation>
    </message>
    <message>
        <source>Код варианта</source>
        <translation>Variant code</translation>
    </message>
    <message>
        <source>&amp;Код:</source>
        <translation>&amp;Code:</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
</context>
<context>
    <name>WorkingText</name>
    <message>
        <source>свернуть</source>
        <translation>fold</translation>
    </message>
    <message>
        <source>показать все шаги: %1</source>
        <translation>show all steps: %1</translation>
    </message>
</context>
<context>
    <name>WorkingTips</name>
    <message>
        <source>c^{λ} mod n² = %1 mod %2 = %3</source>
        <translation>c^{λ} mod n² = %1 mod %2 = %3</translation>
    </message>
    <message>
        <source>L = (%1 − 1) / %2 = %3</source>
        <translation>L = (%1 − 1) / %2 = %3</translation>
    </message>
    <message>
        <source> (частное нацело, остаток отброшен)</source>
        <translation> (whole-number quotient, remainder dropped)</translation>
    </message>
    <message>
        <source>L · μ mod n = %1 · %2 mod %3 = %4</source>
        <translation>L · μ mod n = %1 · %2 mod %3 = %4</translation>
    </message>
    <message>
        <source>g = %1 задано вручную: g = n + 1</source>
        <translation>g = %1 set by hand: g = n + 1</translation>
    </message>
    <message>
        <source>g = %1 задано вручную</source>
        <translation>g = %1 set by hand</translation>
    </message>
    <message>
        <source>НОД(g, n) = НОД(%1, %2) = 1, μ = %3 существует</source>
        <translation>gcd(g, n) = gcd(%1, %2) = 1, μ = %3 exists</translation>
    </message>
    <message>
        <source>g = %1 — первое подходящее из случайных чисел от 0 до n − 1 = %2</source>
        <translation>g = %1 is the first that will do of random numbers from 0 to n − 1 = %2</translation>
    </message>
    <message>
        <source>НОД(g, n²) = НОД(%1, %2) = 1, μ = %3 существует и μ ≠ g</source>
        <translation>gcd(g, n²) = gcd(%1, %2) = 1, μ = %3 exists and μ ≠ g</translation>
    </message>
    <message>
        <source>Подошло первое же вытянутое g.</source>
        <translation>The very first g drawn would do.</translation>
    </message>
    <message>
        <source>Перед ним отброшены:</source>
        <translation>Rejected before it:</translation>
    </message>
    <message>
        <source>g = %1: НОД(g, n²) = НОД(%1, %2) = %3 ≠ 1</source>
        <translation>g = %1: gcd(g, n²) = gcd(%1, %2) = %3 ≠ 1</translation>
    </message>
    <message>
        <source>g = %1: μ не существует, НОД(L(u), n) = %2 ≠ 1</source>
        <translation>g = %1: μ does not exist, gcd(L(u), n) = %2 ≠ 1</translation>
    </message>
    <message>
        <source>g = %1: μ = g = %2</source>
        <translation>g = %1: μ = g = %2</translation>
    </message>
    <message>
        <source>… и ещё %1</source>
        <translation>… and %1 more</translation>
    </message>
    <message>
        <source>n = p · q = %1 · %2 = %3</source>
        <translation>n = p · q = %1 · %2 = %3</translation>
    </message>
    <message>
        <source>g = %1</source>
        <translation>g = %1</translation>
    </message>
    <message>
        <source>n² = %1 · %2 = %3</source>
        <translation>n² = %1 · %2 = %3</translation>
    </message>
    <message>
        <source>λ = φ(n) = (p − 1)(q − 1) = %1 · %2 = %3</source>
        <translation>λ = φ(n) = (p − 1)(q − 1) = %1 · %2 = %3</translation>
    </message>
    <message>
        <source>λ = НОК(p − 1, q − 1) = НОК(%1, %2) = %3</source>
        <translation>λ = lcm(p − 1, q − 1) = lcm(%1, %2) = %3</translation>
    </message>
    <message>
        <source>u = g^{λ} mod n² = %1 mod %2 = %3</source>
        <translation>u = g^{λ} mod n² = %1 mod %2 = %3</translation>
    </message>
    <message>
        <source>L(u) = (u − 1) / n = (%1 − 1) / %2 = %3</source>
        <translation>L(u) = (u − 1) / n = (%1 − 1) / %2 = %3</translation>
    </message>
    <message>
        <source>μ = L(u)^{−1} mod n = %1^{−1} mod %2 = %3</source>
        <translation>μ = L(u)^{−1} mod n = %1^{−1} mod %2 = %3</translation>
    </message>
    <message>
        <source>Расширенный алгоритм Евклида для n = %1 и L(u) = %2:</source>
        <translation>The extended Euclidean algorithm for n = %1 and L(u) = %2:</translation>
    </message>
    <message>
        <source>в каждой строке остаток ≡ x · L(u) (mod n), следующая строка = предыдущая − частное · текущая</source>
        <translation>in every row remainder ≡ x · L(u) (mod n); the next row = the previous one − quotient · the current one</translation>
    </message>
    <message>
        <source>шаг</source>
        <translation>step</translation>
    </message>
    <message>
        <source>остаток</source>
        <translation>remainder</translation>
    </message>
    <message>
        <source>частное</source>
        <translation>quotient</translation>
    </message>
    <message>
        <source>коэффициент x</source>
        <translation>coefficient x</translation>
    </message>
    <message>
        <source>Последний ненулевой остаток: НОД = %1, коэффициент x = %2</source>
        <translation>Last non-zero remainder: gcd = %1, coefficient x = %2</translation>
    </message>
    <message>
        <source>μ = x mod n = %1 mod %2 = %3</source>
        <translation>μ = x mod n = %1 mod %2 = %3</translation>
    </message>
    <message>
        <source>Проверка: L(u) · μ mod n = %1 · %2 mod %3 = 1</source>
        <translation>Check: L(u) · μ mod n = %1 · %2 mod %3 = 1</translation>
    </message>
    <message>
        <source>k = %1 задано вручную: число от 1 до n − 1 = %2, взаимно простое с n</source>
        <translation>k = %1 set by hand: a number from 1 to n − 1 = %2, coprime to n</translation>
    </message>
    <message>
        <source>k = %1 — случайное число от 1 до n − 1 = %2, взаимно простое с n</source>
        <translation>k = %1 is a random number from 1 to n − 1 = %2, coprime to n</translation>
    </message>
    <message>
        <source>НОД(k, n) = НОД(%1, %2) = %3</source>
        <translation>gcd(k, n) = gcd(%1, %2) = %3</translation>
    </message>
    <message>
        <source>В учебниках это число обычно обозначают r; здесь r — показатель на вкладке «Гомоморфность».</source>
        <translation>Textbooks usually call this number r; here r is the exponent on the “Homomorphism” tab.</translation>
    </message>
    <message>
        <source>P(M) = g^{M} · k^{n} mod n²</source>
        <translation>P(M) = g^{M} · k^{n} mod n²</translation>
    </message>
    <message>
        <source>g^{M} mod n² = %1 mod %2 = %3</source>
        <translation>g^{M} mod n² = %1 mod %2 = %3</translation>
    </message>
    <message>
        <source>k^{n} mod n² = %1 mod %2 = %3</source>
        <translation>k^{n} mod n² = %1 mod %2 = %3</translation>
    </message>
    <message>
        <source>P(M) = %1 · %2 mod %3 = %4</source>
        <translation>P(M) = %1 · %2 mod %3 = %4</translation>
    </message>
    <message>
        <source>D(c) = L(c^{λ} mod n²) · μ mod n, c = %1</source>
        <translation>D(c) = L(c^{λ} mod n²) · μ mod n, c = %1</translation>
    </message>
    <message>
        <source>P(m)^{r} mod n² = %1 mod %2 = %3</source>
        <translation>P(m)^{r} mod n² = %1 mod %2 = %3</translation>
    </message>
    <message>
        <source>D(%1):</source>
        <translation>D(%1):</translation>
    </message>
    <message>
        <source>m = D(P(m)) = D(%1):</source>
        <translation>m = D(P(m)) = D(%1):</translation>
    </message>
    <message>
        <source>(r · m) mod n = (%1 · %2) mod %3 = %4</source>
        <translation>(r · m) mod n = (%1 · %2) mod %3 = %4</translation>
    </message>
    <message>
        <source>P(m1) · P(m2) mod n² = %1 · %2 mod %3 = %4</source>
        <translation>P(m1) · P(m2) mod n² = %1 · %2 mod %3 = %4</translation>
    </message>
    <message>
        <source>m1 = D(P(m1)) = D(%1):</source>
        <translation>m1 = D(P(m1)) = D(%1):</translation>
    </message>
    <message>
        <source>m2 = D(P(m2)) = D(%1):</source>
        <translation>m2 = D(P(m2)) = D(%1):</translation>
    </message>
    <message>
        <source>(m1 + m2) mod n = (%1 + %2) mod %3 = %4</source>
        <translation>(m1 + m2) mod n = (%1 + %2) mod %3 = %4</translation>
    </message>
    <message>
        <source>p = %1, q = %2 — простые числа</source>
        <translation>p = %1, q = %2 are primes</translation>
    </message>
    <message>
        <source>p = q: ключа нет, нужны два разных простых числа</source>
        <translation>p = q: no key, two different primes are needed</translation>
    </message>
    <message>
        <source>НОД(p·q, (p − 1)(q − 1)) = НОД(%1, %2) = %3 ≠ 1: ключа нет</source>
        <translation>gcd(p·q, (p − 1)(q − 1)) = gcd(%1, %2) = %3 ≠ 1: no key</translation>
    </message>
    <message>
        <source>p ≠ q, НОД(p·q, (p − 1)(q − 1)) = НОД(%1, %2) = 1: ключ существует</source>
        <translation>p ≠ q, gcd(p·q, (p − 1)(q − 1)) = gcd(%1, %2) = 1: the key exists</translation>
    </message>
    <message>
        <source>%1 = 1: показатель 0</source>
        <translation>%1 = 1: exponent 0</translation>
    </message>
    <message>
        <source>%1 mod %2 по шагам: показатель %3 = %4 в двоичной записи</source>
        <translation>%1 mod %2 by square-and-multiply: the exponent %3 = %4 in binary</translation>
    </message>
    <message>
        <source>от младшего бита к старшему: степень каждый раз в квадрате mod %1, где бит 1 — результат умножается на неё</source>
        <translation>from the lowest bit to the highest: the power is squared mod %1 each time, and where the bit is 1 the result is multiplied by it</translation>
    </message>
    <message>
        <source>бит %1 = %2: %3 ≡ %4</source>
        <translation>bit %1 = %2: %3 ≡ %4</translation>
    </message>
    <message>
        <source>; результат %1 · %2 ≡ %3</source>
        <translation>; result %1 · %2 ≡ %3</translation>
    </message>
</context>
<context>
    <name>WorkingWindow</name>
    <message>
        <source>Проверить себя</source>
        <translation>Check Yourself</translation>
    </message>
    <message>
        <source>Ход вычислений</source>
        <translation>Working</translation>
    </message>
    <message>
        <source>вводить промежуточные числа самому вместо готового хода вычислений</source>
        <translation>type the intermediate numbers yourself instead of the finished working</translation>
    </message>
    <message>
        <source>Ход вычислений по шагам</source>
        <translation>The working step by step</translation>
    </message>
    <message>
        <source>Вернуться к ходу вычислений</source>
        <translation>Back to the working</translation>
    </message>
    <message>
        <source>&lt;p&gt;Вычислений пока нет: введите p и q и нажмите «Генерировать» (шаги 1–3 на вкладке «Получатель»).&lt;/p&gt;</source>
        <translation>&lt;p&gt;No working yet: type p and q and press “Generate” (steps 1–3 on the “Receiver” tab).&lt;/p&gt;</translation>
    </message>
</context>
</TS>
