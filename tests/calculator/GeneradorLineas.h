#pragma once

#include "calculator/clsUniversal.h"

#include <random>
#include <string>

namespace corvane::prueba {

// Lines of numbers, operators, parentheses and blanks; with `todo`, also signs, powers, exponents, implicit
// products, constants, functions and formulas with their groups. Those lines name the constants x and y and
// the function f, which NombresDeLasLineas adds to a store.
class GeneradorLineas {
public:
    explicit GeneradorLineas(bool todo = false) : todo_(todo) {}
    std::string Linea() { return Expresion(0); }

private:
    int Azar(int n) { return std::uniform_int_distribution<int>(0, n - 1)(azar_); }
    std::string Blancos() {
        static const char* const kBlancos[] = {"", "", "", " ", "  ", "\t"};
        return kBlancos[Azar(6)];
    }
    std::string Numero() {
        std::string n = std::to_string(Azar(100));
        if (Azar(3) == 0) n += (Azar(2) ? "." : ",") + std::to_string(Azar(100));
        return n;
    }
    std::string Expresion(int hondura) {
        if (hondura > (todo_ ? 2 : 3) || Azar(3) == 0) return todo_ ? Atomo(hondura) : Numero();
        std::string e = Operando(hondura);
        for (int k = Azar(3); k >= 0; --k) {
            if (todo_ && Azar(10) == 0) // a parenthesis after an operand is added to it
                e += Blancos() + "(" + Expresion(hondura + 1) + ")";
            else
                e += Blancos() + "+-*/^"[Azar(todo_ && Azar(8) == 0 ? 5 : 4)] + Blancos() + Operando(hondura);
        }
        return e;
    }
    std::string Operando(int hondura) {
        switch (Azar(todo_ ? 8 : 4)) {
        case 0:
            return "(" + Blancos() + Expresion(hondura + 1) + Blancos() + ")";
        case 1:
            return "((" + Blancos() + Expresion(hondura + 1) + Blancos() + "))";
        case 4: // one sign only: "--5" is refused
            return std::string(1, "-+"[Azar(2)]) + Blancos() + Atomo(hondura + 1);
        case 5:
            return Atomo(hondura + 1) + "^" + Exponente();
        default:
            return Expresion(hondura + 1);
        }
    }
    std::string Exponente() {
        static const char* const kExponentes[] = {"2", "-1", "0,5", "x", "2x", "(1+1)", "h0"};
        return kExponentes[Azar(7)];
    }
    // What may follow a number directly: it makes an implicit product, or an exponent.
    std::string Trozo(int hondura) {
        switch (Azar(9)) {
        case 0:
            return "x";
        case 1:
            return "h2o";
        case 2:
            return "Ca(OH)2";
        case 3:
            return "(OH)2";
        case 4:
            return "(" + Expresion(hondura + 1) + ")";
        case 5:
            return "x(" + Expresion(hondura + 1) + ")"; // a constant and a parenthesis add
        case 6:
            return "(" + Expresion(hondura + 1) + ")x";
        case 7:
            return "sqr(" + Expresion(hondura + 1) + ")";
        default:
            return std::string("e") + "+-"[Azar(2)] + std::to_string(Azar(3));
        }
    }
    std::string Atomo(int hondura) {
        switch (Azar(9)) {
        case 0:
        case 1:
            return Numero() + Trozo(hondura);
        case 7: // a product by a parenthesised value
            return "((" + Expresion(hondura + 1) + ")" + Numero() + Trozo(hondura) + ")";
        case 2:
            return Azar(2) ? "X" : "y";
        case 3:
            return Azar(2) ? "h2o" : "Ca(OH)2H2O";
        case 4:
            return "sin(" + Blancos() + Expresion(hondura + 1) + ")";
        case 5:
            return "f(" + Expresion(hondura + 1) + ")";
        default:
            return Numero();
        }
    }

    bool todo_;
    std::mt19937 azar_{20240611};
};

inline void NombresDeLasLineas(clsUniversal& almacen) {
    almacen.AddConstant(QStringLiteral("x"), 5, -1);
    almacen.AddConstant(QStringLiteral("y"), 0.1, -1);
    almacen.AddFunction(QStringLiteral("f"), QStringLiteral("2*(x)+1"), -1);
}

} // namespace corvane::prueba
