\ x1 free: the region is the triangle (-2, 0), (4, 0), (1, 3); the run goes
\ from (0, 0) to the optimum (-2, 0), z = 4, when x1_m enters.
max -2 x1 + x2
st
  c1: x1 + x2 <= 4
  c2: -x1 + x2 <= 2
bounds
  x1 free
end
