\ x1 >= -3 and x2 >= -2: the region is (-3, -2), (5, -2), (2/3, 7/3),
\ (-3, 1/2); the run goes from (-3, -2) to (-3, 1/2), then to the optimum
\ (2/3, 7/3), z = 16/3.
max x1 + 2 x2
st
  c1: x1 + x2 <= 3
  c2: -x1 + 2 x2 <= 4
bounds
  x1 >= -3
  x2 >= -2
end
