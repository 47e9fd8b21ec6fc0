#pragma once
// A product tile of a shop: its price, its bit, and its three looks.
class IProduct {
public:
    virtual ~IProduct() = default;

    virtual void Price(int value) = 0;
    virtual int Price() const = 0;
    virtual void IntFlag(int value) = 0;
    virtual int IntFlag() const = 0;
    virtual void SetSelectFrame() = 0;
    virtual void SetUnSelectFrame() = 0;
    virtual void SetRockFrame() = 0;
};
