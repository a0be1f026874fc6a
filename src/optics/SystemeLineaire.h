#pragma once

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <utility>
#include <vector>

namespace tarvo {

// Solves a·x = b in place (a is n × n, row after row; x replaces b) by Gaussian elimination
// with partial pivoting. False when the system is singular or nearly so.
inline bool ResoutLineaire(std::vector<double>& a, std::vector<double>& b, int n) {
    const auto N = static_cast<std::size_t>(n);
    double echelle = 0;
    for (const double v : a)
        echelle = std::max(echelle, std::fabs(v));
    if (!(echelle > 0) || !std::isfinite(echelle)) return false;
    for (std::size_t k = 0; k < N; ++k) {
        std::size_t pivot = k;
        for (std::size_t i = k + 1; i < N; ++i)
            if (std::fabs(a[i * N + k]) > std::fabs(a[pivot * N + k])) pivot = i;
        if (!(std::fabs(a[pivot * N + k]) > 1e-13 * echelle)) return false;
        if (pivot != k) {
            for (std::size_t j = 0; j < N; ++j)
                std::swap(a[k * N + j], a[pivot * N + j]);
            std::swap(b[k], b[pivot]);
        }
        for (std::size_t i = k + 1; i < N; ++i) {
            const double f = a[i * N + k] / a[k * N + k];
            for (std::size_t j = k; j < N; ++j)
                a[i * N + j] -= f * a[k * N + j];
            b[i] -= f * b[k];
        }
    }
    for (std::size_t k = N; k-- > 0;) {
        double s = b[k];
        for (std::size_t j = k + 1; j < N; ++j)
            s -= a[k * N + j] * b[j];
        b[k] = s / a[k * N + k];
    }
    return true;
}

// The inverse of the n × n matrix a (row after row), or empty when it is singular.
inline std::vector<double> InverseMatrice(const std::vector<double>& a, int n) {
    const auto N = static_cast<std::size_t>(n);
    std::vector<double> inverse(N * N);
    for (std::size_t j = 0; j < N; ++j) {
        std::vector<double> copie = a;
        std::vector<double> colonne(N, 0.0);
        colonne[j] = 1;
        if (!ResoutLineaire(copie, colonne, n)) return {};
        for (std::size_t i = 0; i < N; ++i)
            inverse[i * N + j] = colonne[i];
    }
    return inverse;
}

} // namespace tarvo
