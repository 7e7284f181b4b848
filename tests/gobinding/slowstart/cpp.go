package slowstart

// A library may hold classes written in C++ beside its Go classes: the C++
// class of slow_cpp.cpp is compiled into this package by cgo.

// #cgo CXXFLAGS: -std=c++20
// #cgo pkg-config: quillon
import "C"
