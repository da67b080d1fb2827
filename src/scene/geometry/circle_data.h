#pragma once

namespace Tarvo {

/// Anything that has a centre and a radius.
class ICircleData {
public:
    virtual ~ICircleData() = default;

    virtual float x() const = 0;
    virtual float y() const = 0;
    virtual float radius() const = 0;
    virtual void SetX(float value) = 0;
    virtual void SetY(float value) = 0;
    virtual void SetRadius(float value) = 0;
};

/// A circle that stores its three numbers.
class CircleData final : public ICircleData {
public:
    float x() const override { return x_; }
    float y() const override { return y_; }
    float radius() const override { return radius_; }
    void SetX(float value) override { x_ = value; }
    void SetY(float value) override { y_ = value; }
    void SetRadius(float value) override { radius_ = value; }

private:
    float x_ = 0;
    float y_ = 0;
    float radius_ = 0;
};

}  // namespace Tarvo
