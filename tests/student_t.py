"""Student's t for the tests, computed here rather than taken from the
program under test: the regularized incomplete beta function by its
continued fraction (modified Lentz), the two-sided 95% quantile by bisection,
and a few values from a printed table to check it against.
"""
import math


def incomplete_beta(a, b, x):
    if x <= 0 or x >= 1:
        return 0.0 if x <= 0 else 1.0
    if x > (a + 1) / (a + b + 2):
        return 1 - incomplete_beta(b, a, 1 - x)
    front = math.exp(math.lgamma(a + b) - math.lgamma(a) - math.lgamma(b) + a * math.log(x) + b * math.log(1 - x)) / a
    tiny = 1e-300
    f, c, d = 1.0, 1.0, 0.0
    for i in range(400):
        m = i // 2
        if i == 0:
            numerator = 1.0
        elif i % 2 == 0:
            numerator = m * (b - m) * x / ((a + 2 * m - 1) * (a + 2 * m))
        else:
            numerator = -(a + m) * (a + b + m) * x / ((a + 2 * m) * (a + 2 * m + 1))
        d = 1 + numerator * d
        d = 1 / (d if abs(d) > tiny else tiny)
        c = 1 + numerator / c
        c = c if abs(c) > tiny else tiny
        f *= c * d
        if abs(1 - c * d) < 1e-16:
            break
    return front * (f - 1)


def t_upper_tail(t, df):
    return 0.5 * incomplete_beta(df / 2, 0.5, df / (df + t * t))


def t_quantile_975(df):
    low, high = 0.0, 1000.0
    for _ in range(200):
        middle = (low + high) / 2
        if t_upper_tail(middle, df) > 0.025:
            low = middle
        else:
            high = middle
    return (low + high) / 2


# From a printed table of Student's t, two-sided 95%.
PRINTED_T = {1: 12.706204736174707, 3: 3.182446305284263, 5: 2.570581835636314, 6: 2.446911851144969,
             8: 2.306004135204166, 30: 2.042272456301238}
