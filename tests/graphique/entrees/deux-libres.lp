\ Both variables free: the region between c1 and c3, above c2, unbounded,
\ its corners (-10/3, -1/3) and (0, -2); the run goes from (0, 0) to (-3, 0),
\ then to the optimum (-10/3, -1/3), z = -11/3.
min x1 + x2
st
  c1: x1 - x2 <= 2
  c2: x1 + 2 x2 >= -4
  c3: -x1 + x2 <= 3
bounds
  x1 free
  x2 free
end
