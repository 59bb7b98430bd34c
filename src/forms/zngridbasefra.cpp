#include "forms/zngridbasefra.h"

TfraGridBase::TfraGridBase(QWidget *parent) : TfraZNBase(parent) {}

TfraGridBase::~TfraGridBase() = default;
